#include "platform/sdl/font_lookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/core/log.h"

namespace engine::sdl {
namespace {

class FontLookup : public ::testing::Test {
protected:
    void SetUp() override { Log::clearRecent(); }
    void TearDown() override { unsetenv("QIBURST_FONT"); }
};

TEST_F(FontLookup, MissingFileFromTheSettingIsNamedInTheLogAndTheSearchGoesOn) {
    setenv("QIBURST_FONT", "/nowhere/missing-font.ttf", 1);
    const FontFile font = findGameFont();
    EXPECT_TRUE(
        Log::contains("QIBURST_FONT names /nowhere/missing-font.ttf, which cannot be read"));
    EXPECT_NE(font.path, "/nowhere/missing-font.ttf");
}

TEST_F(FontLookup, ReadableFileFromTheSettingIsUsedAsItStands) {
    const FontFile system = findGameFont();
    if (!system.found()) GTEST_SKIP() << "no font on this machine to point the setting at";
    setenv("QIBURST_FONT", system.path.c_str(), 1);
    const FontFile font = findGameFont();
    EXPECT_EQ(font.path, system.path);
    EXPECT_EQ(font.faceIndex, 0);
    EXPECT_TRUE(Log::recent().empty());
}

TEST_F(FontLookup, FontconfigFindsTheTraditionalChineseFaceOfTheCollection) {
    const FontFile font = findGameFont();
    if (!font.found()) {
        EXPECT_TRUE(Log::contains("fonts-noto-cjk"));
        GTEST_SKIP() << "no CJK font installed";
    }
    if (font.path.find("NotoSansCJK") == std::string::npos) GTEST_SKIP() << font.path;
    // The collection holds JP, KR, SC, TC (and HK) faces; only the TC one is right here.
    EXPECT_GT(font.faceIndex, 0);
}

// The lookup started while the window opens also opens the face it finds, for the glyph atlas to
// take once; a font chosen in the setting instead leaves it closed, with its SDL_ttf start.
TEST_F(FontLookup, TheEarlyLookupHandsItsOpenedFaceOverOnce) {
    const int startedBefore = TTF_WasInit();
    startGameFontLookup();
    const FontFile font = findGameFont();
    if (!font.found()) GTEST_SKIP() << "no font installed";
    const OpenedFace opened = takeEarlyFace(font);
    ASSERT_NE(opened.face, nullptr);
    EXPECT_GT(opened.size, 0);
    EXPECT_EQ(takeEarlyFace(font).face, nullptr);
    TTF_CloseFont(opened.face);
    TTF_Quit();
    EXPECT_EQ(TTF_WasInit(), startedBefore);
}

TEST_F(FontLookup, AFontChosenInTheSettingLeavesTheEarlyFaceClosed) {
    const FontFile system = findGameFont();
    if (!system.found()) GTEST_SKIP() << "no font installed";
    const int startedBefore = TTF_WasInit();
    startGameFontLookup();
    setenv("QIBURST_FONT", system.path.c_str(), 1);
    EXPECT_EQ(findGameFont().path, system.path);
    EXPECT_EQ(takeEarlyFace(system).face, nullptr);
    EXPECT_EQ(TTF_WasInit(), startedBefore);
}

}  // namespace
}  // namespace engine::sdl
