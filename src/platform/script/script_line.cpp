/*
 * Cuts a script line into words without copying, and turns words into numbers or values. The words
 * are views into the trimmed text, which lets restAfter() recover the original spacing between
 * them.
 */
#include "platform/script/script_line.h"

#include <charconv>
#include <cmath>

#include "platform/core/fields.h"

namespace engine {

namespace {
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

ScriptLine splitScriptLine(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || blank(line[i - 1]))) {
            line = line.substr(0, i);
            break;
        }
    ScriptLine out{trim(line), {}};
    std::string_view rest = out.text;
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !blank(rest[end])) ++end;
        out.words.push_back(rest.substr(0, end));
        // Trimming here keeps rest starting on a non-blank, so each pass finds a word of at least
        // one character and the loop ends.
        rest = trim(rest.substr(end));
    }
    return out;
}

std::string_view ScriptLine::restAfter(std::size_t count) const {
    if (count >= words.size()) return {};
    // Words are views into `text`, so the rest starts where word `count` starts.
    const std::size_t from = static_cast<std::size_t>(words[count].data() - text.data());
    return text.substr(from);
}

std::string ScriptLine::valueAfter(std::size_t count) const {
    const std::string_view rest = restAfter(count);
    std::string value;
    value.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Only a backslash followed by n is replaced; other backslashes, including a last one, are
        // copied as they are.
        if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == 'n') {
            value += '\n';
            ++i;
        } else {
            value += rest[i];
        }
    }
    return value;
}

std::optional<float> parseFiniteFloat(std::string_view word) {
    auto v = Fields::parseReal(word);
    // Tested after narrowing: 1e39 is finite as a double but too large for a float.
    if (!v || !std::isfinite(static_cast<float>(*v))) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<std::uint64_t> parseUnsigned(std::string_view word) {
    std::uint64_t v = 0;
    auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    // The error code catches overflow, signs and an empty word; the end pointer catches leftovers,
    // as in "12x".
    if (r.ec != std::errc() || r.ptr != word.data() + word.size()) return std::nullopt;
    return v;
}

}  // namespace engine
