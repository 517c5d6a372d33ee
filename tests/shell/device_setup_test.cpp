/*
 * Checks the two classifications made from the device: the shape of the screen, and the language.
 * Both come back as small integers. The language step also writes a log line on one platform, so
 * its test reads the process-wide log as well as the result.
 */
#include "shell/device_setup.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace qb::test {
namespace {

using engine::Platform;
using engine::SystemLanguage;

TEST(AspectClass, FollowsTheRatioOfTheScreen) {
    struct Case {
        int width, height, expected;
    };
    // The ratio is height over width. Below 1.5 gives class 1, which takes in landscape at 1080 /
    // 1920 = 0.56. From 1.5 up to the 1.8 case gives 0, and the taller screens give 2.
    const Case cases[] = {
        {1080, 1920, 0},  // 1.78: standard
        {1536, 2048, 1},  // 1.33: wide
        {1080, 2340, 2},  // 2.17: tall
        {1080, 1620, 0},  // exactly 1.5 is not below 1.5
        {1080, 1944, 0},  // 1.8 in single precision is just below the double 1.8
        {640, 1136, 0},     {1920, 1080, 1},  // landscape
        {0, 0, 1},                            // a screen with no size yet must not fault
        {1, 2147483647, 2},
    };
    // Goes through both functions, so the single-precision rounding of the ratio is part of what
    // is tested.
    for (const Case& c : cases) {
        const float ratio = device_setup::screenRatio(c.width, c.height);
        EXPECT_EQ(device_setup::aspectClass(ratio), c.expected) << c.width << " x " << c.height;
    }
}

TEST(LanguageClass, OnlyTheIPhoneAsksTheSystemLanguage) {
    struct Case {
        Platform platform;
        SystemLanguage language;
        int expected;
        const char* logged;  // null: nothing
    };
    // The values 42 and -7 are cast in to show that a language outside the listed ones falls back
    // to English.
    const Case cases[] = {
        {Platform::IPhone, SystemLanguage::Chinese, 0, "Chinese"},
        {Platform::IPhone, SystemLanguage::ChineseSimplified, 0, "Chinese"},
        {Platform::IPhone, SystemLanguage::ChineseTraditional, 0, "Chinese"},
        {Platform::IPhone, SystemLanguage::English, 1, "English"},
        {Platform::IPhone, SystemLanguage::Unknown, 1, "English"},
        {Platform::IPhone, static_cast<SystemLanguage>(42), 1, "English"},
        {Platform::IPhone, static_cast<SystemLanguage>(-7), 1, "English"},
        {Platform::Android, SystemLanguage::Chinese, 1, nullptr},
        {Platform::Linux, SystemLanguage::ChineseTraditional, 1, nullptr},
    };
    for (const Case& c : cases) {
        // The log outlives a case, so it is emptied to make the count below belong to one call.
        engine::Log::clearRecent();
        EXPECT_EQ(device_setup::languageClass(c.platform, c.language), c.expected);
        if (c.logged) {
            ASSERT_EQ(engine::Log::recent().size(), 1u);
            EXPECT_EQ(engine::Log::recent()[0], c.logged);
        } else {
            EXPECT_TRUE(engine::Log::recent().empty());
        }
    }
}

}  // namespace
}  // namespace qb::test
