#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace engine {

// The longest line a script or a recording may hold; no read of outside text grows past it.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

enum class LineRead {
    Line,     // `text` holds the line, without its '\n' (eof() is set when it had none)
    End,      // nothing left to read
    TooLong,  // the line goes on past `max` bytes: `text` holds the first `max`, the rest is unread
};

// std::getline with a bound on the line.
LineRead readBoundedLine(std::istream& in, std::string& text, std::size_t max = kMaxLineBytes);

// The start of `text` for a message: at most `max` bytes, cut on a whole UTF-8 character, with
// an ellipsis when something was left out.
std::string excerpt(std::string_view text, std::size_t max = 80);

}  // namespace engine
