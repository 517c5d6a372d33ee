#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits text with <color=#RRGGBB>...</color> tags (nestable) into coloured runs. A malformed or
// unknown tag is kept as plain text; unclosed tags run to the end.
std::vector<TextRun> parseRichText(std::string_view text, Color base);

// The text without its tags.
std::string stripRichText(std::string_view text);

}  // namespace engine
