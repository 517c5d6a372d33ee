/*
 * Turns hex color text into bytes, taking digits of either case and giving nothing as soon as one
 * character fails.
 */
#include "platform/core/color.h"

namespace engine {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint8_t> hexByte(std::string_view two) {
    const int hi = hexDigit(two[0]), lo = hexDigit(two[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<std::uint8_t>(hi * 16 + lo);
}
}  // namespace

std::optional<Color> parseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the seven-character form, which fills three entries, comes out
    // opaque.
    std::uint8_t v[4] = {0, 0, 0, 255};
    // Seven characters run i from 0 to 2, nine from 0 to 3.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto b = hexByte(text.substr(1 + i * 2, 2));
        if (!b) return std::nullopt;
        v[i] = *b;
    }
    return Color{v[0], v[1], v[2], v[3]};
}

}  // namespace engine
