#include "platform/ui/label_text.h"

#include <charconv>

#include "platform/ui/label.h"

namespace engine {

void setText(Label& label, std::string_view text) {
    if (label.text != text) label.text.assign(text);
}

void setNumber(Label& label, std::int64_t value) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    setText(label, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

}  // namespace engine
