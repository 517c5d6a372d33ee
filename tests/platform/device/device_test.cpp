/*
 * Checks that vibration requests are counted and are logged when nothing rumbles, that platform
 * and language can be overridden and reset, and how the screen's aspect is worked out. All of this
 * state is static, so the device fixture clears it around each test and the screen test puts back
 * the sizes it changed.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/device/screen.h"

using namespace engine;

namespace {

struct DeviceFixture : ::testing::Test {
    void SetUp() override {
        Device::setVibrator({});
        Device::reset();
        Log::setEcho(false);
        Log::clearRecent();
    }
    void TearDown() override {
        // A test's vibrator captures locals by reference, so it must not stay installed after the
        // test; reset() alone would keep it.
        Device::setVibrator({});
        Device::reset();
        Log::setEcho(true);
    }
};

TEST_F(DeviceFixture, VibrationWithoutARumbleDeviceIsCountedAndLogged) {
    Device::vibrate();
    Device::vibrate();
    EXPECT_EQ(Device::vibrationCount(), 2);
    EXPECT_TRUE(Log::contains("vibrate"));
}

TEST_F(DeviceFixture, AWorkingVibratorIsQuietAndAFailingOneIsLogged) {
    int rumbles = 0;
    bool works = true;
    Device::setVibrator([&] {
        ++rumbles;
        return works;
    });
    Device::vibrate();
    // Means something only because SetUp() emptied the recent lines.
    EXPECT_FALSE(Log::contains("vibrate"));
    works = false;
    Device::vibrate();
    EXPECT_TRUE(Log::contains("vibrate"));
    EXPECT_EQ(rumbles, 2);
    EXPECT_EQ(Device::vibrationCount(), 2);

    Device::reset();
    EXPECT_EQ(Device::vibrationCount(), 0);
    Device::vibrate();
    EXPECT_EQ(rumbles, 3) << "the backend's vibrator survives a reset";
}

TEST_F(DeviceFixture, PlatformAndLanguageAreSetForTestsAndResetToTheBuild) {
    // Read after the reset in SetUp(), so it is the build's own value and not an override.
    const Platform built = Device::platform();
#if defined(__linux__) && !defined(__ANDROID__)
    EXPECT_EQ(built, Platform::Linux);
#endif
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Unknown);
    Device::setPlatform(Platform::IPhone);
    Device::setSystemLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Device::platform(), Platform::IPhone);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseTraditional);
    Device::reset();
    EXPECT_EQ(Device::platform(), built);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Unknown);
}

TEST(Screen, AspectIsWidthOverHeight) {
    const int w = Screen::width, h = Screen::height;
    Screen::width = 640;
    Screen::height = 1136;
    EXPECT_FLOAT_EQ(Screen::aspect(), 640.0f / 1136.0f);
    // A height of zero must give 1 instead of a division by zero.
    Screen::height = 0;
    EXPECT_FLOAT_EQ(Screen::aspect(), 1.0f);
    Screen::width = w;
    Screen::height = h;
}

}  // namespace
