#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

class Label;

// Writes a label's text only when it changes, so a value refreshed every step costs no string
// work (and no new layout) while it stands still.
void setText(Label& label, std::string_view text);
// The number in decimal, formatted without building a string.
void setNumber(Label& label, std::int64_t value);

}  // namespace engine
