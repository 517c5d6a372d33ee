/*
 * Shrinks a label's drawn size to fit its box, and writes text or numbers into a label only on a
 * change.
 */
#include "platform/ui/label_text.h"

#include <charconv>

#include "platform/ui/label.h"

namespace engine {

float Label::drawnFontSize() const {
    if (fitChars <= 0) return fontSize;
    std::size_t chars = 0;
    for (const unsigned char c : drawnText()) chars += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
    if (chars <= static_cast<std::size_t>(fitChars)) return fontSize;
    // With fitChars 4 and fontSize 28, seven characters are drawn at 16.
    return fontSize * static_cast<float>(fitChars) / static_cast<float>(chars);
}

void setText(Label& label, std::string_view text) {
    if (label.text != text) label.text.assign(text);
}

void setNumber(Label& label, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    setText(label, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

}  // namespace engine
