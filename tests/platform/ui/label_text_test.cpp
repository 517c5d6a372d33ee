/*
 * Checks the helpers that write text and numbers into a label, and the font size a label draws
 * with when its text is too long for its box.
 */
#include "platform/ui/label_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/ui/label.h"

namespace engine {
namespace {

TEST(LabelText, NumbersReadInDecimalAtBothEndsOfTheRange) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {-42, "-42"},
                 {2147483647, "2147483647"},
                 {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
    Label label;
    for (const auto& c : cases) {
        setNumber(label, c.value);
        EXPECT_EQ(label.text, c.text);
    }
}

TEST(LabelText, AnUnchangedValueLeavesTheTextAsItWas) {
    Label label;
    label.text = std::string(40, 'x');  // beyond the short-string buffer: its storage shows
    // Comparing the address as well as the text tells a label left alone from one given an equal
    // string in new storage.
    const char* storage = label.text.data();
    setText(label, std::string(40, 'x'));
    EXPECT_EQ(label.text.data(), storage);
    setText(label, "changed");
    EXPECT_EQ(label.text, "changed");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The size shrinks by fitChars over the character count: 30 * 5 / 10 = 15 and 30 * 2 / 3 = 20.
// Shorter text is not enlarged, and a fitChars of 0 sets no limit.
TEST(LabelText, ATextLongerThanItsBoxIsDrawnSmallerToFit) {
    Label label;
    label.fontSize = 30;
    const struct {
        int fit;
        const char* text;
        float drawn;
    } cases[] = {{0, "2147483647", 30},
                 {5, "999", 30},
                 {5, "12345", 30},
                 {5, "1234567890", 15},
                 {2, "修為值", 20}};  // characters, not bytes
    for (auto c : cases) {
        label.fitChars = c.fit;
        label.text = c.text;
        EXPECT_FLOAT_EQ(label.drawnFontSize(), c.drawn) << c.text;
    }
}

}  // namespace
}  // namespace engine
