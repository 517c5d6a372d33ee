/*
 * Parses colour tags in one pass from left to right. The parser keeps a stack of colours and the
 * start of the text not yet handed on. At a recognised tag it gives that text to RunBuilder in the
 * top colour, changes the stack and jumps past the tag. Stripping runs the same parse, so both
 * agree on what a tag is.
 */
#include "platform/ui/rich_text.h"

#include <optional>
#include <utility>

namespace engine {

namespace {
constexpr std::string_view kOpen = "<color=", kClose = "</color>";

// Collects text into runs, joining neighbours of the same colour and dropping empty ones.
class RunBuilder {
public:
    void add(std::string_view text, Color color) {
        if (text.empty()) return;
        if (!runs_.empty() && runs_.back().color == color)
            runs_.back().text += text;
        else
            runs_.push_back({std::string(text), color});
    }
    std::vector<TextRun> take() { return std::move(runs_); }

private:
    std::vector<TextRun> runs_;
};

// The colour of an opening tag at the start of `text`, and the tag's length.
std::optional<std::pair<Color, std::size_t>> openingTag(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const auto end = text.find('>', kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    auto color = parseHexColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return std::nullopt;
    // The length includes the '>': in "<color=#FF0000>" it stands at 14, so 15 characters are
    // skipped.
    return std::pair{*color, end + 1};
}
}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, Color base) {
    RunBuilder runs;
    // The base colour is never popped, so back() is always valid; a closing tag with nothing open
    // stays plain text.
    std::vector<Color> stack{base};
    std::size_t plainStart = 0, i = 0;
    auto flush = [&] { runs.add(text.substr(plainStart, i - plainStart), stack.back()); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        std::size_t tagLength = 0;
        if (auto open = openingTag(rest)) {
            // Flush before the push, or the text ahead of the tag would take the new colour.
            flush();
            stack.push_back(open->first);
            tagLength = open->second;
        } else if (rest.starts_with(kClose) && stack.size() > 1) {
            flush();
            stack.pop_back();
            tagLength = kClose.size();
        } else {
            ++i;  // not a tag we know: plain text
            continue;
        }
        i += tagLength;
        plainStart = i;
    }
    flush();
    return runs.take();
}

std::string stripRichText(std::string_view text) {
    std::string out;
    for (auto& run : parseRichText(text, Color{})) out += run.text;
    return out;
}

}  // namespace engine
