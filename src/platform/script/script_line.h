#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of a scenario script split into words. A '#' that begins a word starts a comment, so
// colour tags such as <color=#FF0000> stay usable in values.
struct ScriptLine {
    std::string_view text;  // without the comment and the surrounding blanks
    std::vector<std::string_view> words;

    bool empty() const { return words.empty(); }
    // Everything after the first `count` words, blanks around it removed ("" when nothing).
    std::string_view restAfter(std::size_t count) const;
    // The same as a value: each backslash-n in it stands for a line break, so a script line can
    // hold a text of several lines.
    std::string valueAfter(std::size_t count) const;
};

// The views point into `line`, which must outlive the result.
ScriptLine splitScriptLine(std::string_view line);

// Numbers as scripts write them; nothing when the whole word is not one.
std::optional<float> parseFiniteFloat(std::string_view word);
std::optional<std::uint64_t> parseUnsigned(std::string_view word);

}  // namespace engine
