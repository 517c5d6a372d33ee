#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
    Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

// Parses "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
std::optional<Color> parseHexColor(std::string_view text);

}  // namespace engine
