/*
 * Reads lines of bounded length straight from a stream's buffer, and shortens text for messages
 * without splitting a UTF-8 character.
 */
#include "platform/core/bounded_line.h"

namespace engine {

LineRead readBoundedLine(std::istream& in, std::string& text, std::size_t max) {
    text.clear();
    const std::istream::sentry ready(in, true);
    if (!ready) return LineRead::End;
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // failbit is set only when nothing was read, so a last line without '\n' still counts.
            in.setstate(text.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return text.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n') return LineRead::Line;
        // Tested after the newline, so a line of exactly `max` bytes still comes back as Line.
        if (text.size() == max) return LineRead::TooLong;
        text.push_back(static_cast<char>(c));
    }
}

std::string excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    std::size_t cut = max;
    // Not inside a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

}  // namespace engine
