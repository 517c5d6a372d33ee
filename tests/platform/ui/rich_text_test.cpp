/*
 * Checks the parser that cuts text with colour tags into runs of one colour, and the function that
 * removes those tags. Both take the same view of what a tag is: whatever they do not understand
 * stays in the text.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The same colour as #0A141E, which lets one row below open a tag that changes nothing and expect
// a single joined run.
constexpr Color kBase{10, 20, 30, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kGold{255, 215, 0, 255};

struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, SplitsIntoColouredRuns) {
    EXPECT_EQ(parseRichText(GetParam().text, kBase), GetParam().runs) << GetParam().text;
}

// Tags nest, so a closing tag returns to the colour around it and not straight to the base. Six
// digits leave alpha at 255 and eight set it. An unclosed tag colours the rest of the text, while
// a closing tag with none open is plain text.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextParse,
    ::testing::Values(
        RichCase{"", {}}, RichCase{"plain", {{"plain", kBase}}},
        RichCase{"a<color=#FF0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        RichCase{"<color=#ff0000>r<color=#00FF00>g</color>r</color>",
                 {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        RichCase{"<color=#11223344>unclosed", {{"unclosed", Color{0x11, 0x22, 0x33, 0x44}}}},
        RichCase{"修為<color=#FFD700>100</color>點",
                 {{"修為", kBase}, {"100", kGold}, {"點", kBase}}},
        // Empty runs vanish and neighbours of one colour join.
        RichCase{"a<color=#FF0000></color>b", {{"ab", kBase}}},
        RichCase{"<color=#0A141E>x</color>y", {{"xy", kBase}}},
        // Malformed or unknown tags stay as text.
        RichCase{"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        RichCase{"<color=red>x", {{"<color=red>x", kBase}}},
        RichCase{"<color=#FF0000", {{"<color=#FF0000", kBase}}},
        RichCase{"<color=#FF00>x", {{"<color=#FF00>x", kBase}}},
        RichCase{"<b>bold</b> 1<2", {{"<b>bold</b> 1<2", kBase}}},
        RichCase{"</color>stray", {{"</color>stray", kBase}}},
        RichCase{"<color=#FF0000>r</color></color>", {{"r", kRed}, {"</color>", kBase}}}));

TEST(RichTextStrip, DropsOnlyTheTagsItUnderstands) {
    EXPECT_EQ(stripRichText("得到<color=#FFD700>3</color>本<color=#FF0000>經書"), "得到3本經書");
    EXPECT_EQ(stripRichText("<b>x</b><color=#FF0000>y</color>"), "<b>x</b>y");
}

}  // namespace
