/*
 * Checks that glyphs are rasterised once and then reused, and that text laid out from them wraps
 * where Chinese text may break. The first tests ask an atlas directly or through a layouter, while
 * the last draws whole frames and reads the atlas inside the renderer. Reuse is judged by the
 * atlas's running count of rasterised glyphs, so each check compares it with an earlier value or
 * an exact total.
 */
#include "platform/sdl/glyph_atlas.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace engine::sdl {
namespace {

// The tests need the game's CJK font.
class GlyphAtlasTest : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so no test meets a null atlas.
    void SetUp() override {
        if (!gameFont().found()) GTEST_SKIP() << "no CJK font on this machine";
        atlas = std::make_unique<GlyphAtlas>(gameFont());
    }
    std::unique_ptr<GlyphAtlas> atlas;
};

TEST_F(GlyphAtlasTest, RasterisesEachGlyphOncePerBucketAndOutline) {
    const GlyphAtlas::Glyph* first = atlas->glyph(U'氣', 28, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->page, nullptr);
    EXPECT_GT(first->advance, 0);
    EXPECT_TRUE(SDL_HasIntersection(&first->page->dirty, &first->src));  // waits for upload
    EXPECT_EQ(atlas->glyph(U'氣', 28, false), first);
    EXPECT_EQ(atlas->rasterisedCount(), 1);
    // Outline and size both belong to a glyph's key: 28 plain, 28 outlined and 40 plain make
    // three.
    atlas->glyph(U'氣', 28, true);
    atlas->glyph(U'氣', 40, false);
    EXPECT_EQ(atlas->rasterisedCount(), 3);
}

TEST_F(GlyphAtlasTest, RepeatedTextCostsNoRasterisingOnLaterLayouts) {
    TextLayouter layouter;
    TextLayout layout;
    layouter.layout(*atlas, "氣氣氣 <color=#FF0000>99</color>", {}, 30, 0, TextAlign::Center, true,
                    layout);
    const int afterFirst = atlas->rasterisedCount();
    EXPECT_EQ(afterFirst, 2 * 3);  // 氣, space, 9 - each plain and outlined
    // Other order, alignment and colour, but the same characters, size and outline, so nothing new
    // is needed. Spaces get entries too, which makes seven.
    layouter.layout(*atlas, "氣 9氣9 氣", {}, 30, 0, TextAlign::Left, true, layout);
    EXPECT_EQ(atlas->rasterisedCount(), afterFirst);
    ASSERT_EQ(layout.glyphs.size(), 7u);
}

TEST_F(GlyphAtlasTest, LinesWrapBetweenChineseCharactersAtTheWidth) {
    TextLayouter layouter;
    TextLayout layout;
    const float advance = atlas->glyph(U'真', 30, false)->advance;
    // Two characters take 2 advances and a third would need 3, over the 2.5 allowed, so five
    // characters fall into lines of 2, 2 and 1.
    layouter.layout(*atlas, "真氣爆發真", {}, 30, advance * 2.5f, TextAlign::Left, false, layout);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    const float line = atlas->metrics(30)->lineSkip;
    EXPECT_EQ(layout.glyphs[1].y, 0);
    EXPECT_EQ(layout.glyphs[2].y, line);
    EXPECT_EQ(layout.glyphs[4].y, 2 * line);
    EXPECT_EQ(layout.glyphs[2].x, layout.glyphs[0].x);  // each line starts at the box's left
    EXPECT_EQ(layout.height, 3 * line);
    // A full stop never opens a line: the character before it moves down with it.
    layouter.layout(*atlas, "真氣爆發。", {}, 30, advance * 2.5f, TextAlign::Left, false, layout);
    // Filling by width alone would give 2, 2 and a lone stop; instead the lines hold 2, 1 and 2.
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[2].y, line);
    EXPECT_EQ(layout.glyphs[3].y, 2 * line);
    EXPECT_EQ(layout.glyphs[4].y, 2 * line);
}

TEST_F(GlyphAtlasTest, DrawnLabelsRasteriseNothingAfterTheirFirstFrame) {
    Screen::width = 320;
    Screen::height = 568;
    SceneManager::add("Text", [](Scene& s) {
        Node& ui = s.root().addChild("ui");
        ui.add<Canvas>();
        auto& title = ui.addChild("title").add<Label>();
        title.text = "真氣爆發 <color=#E0B048>修為</color> 12";
        title.outline = true;
        auto& score = ui.addChild("score").add<Label>();
        score.text = "12";
    });
    Scene& scene = SceneManager::loadNow("Text");
    OffscreenRenderer shots(gameFont());
    ASSERT_NE(shots.render(), nullptr);
    GlyphAtlas& glyphs = shots.scene()->glyphs();
    const int first = glyphs.rasterisedCount();
    EXPECT_GT(first, 0);
    // The new text swaps the digits of "12", so both are already in the atlas at this label's size
    // and outline. A digit not yet drawn that way would raise the count.
    scene.root().findDeep("score")->get<Label>()->text = "21";  // a changing number
    ASSERT_NE(shots.render(), nullptr);
    ASSERT_NE(shots.render(), nullptr);
    EXPECT_EQ(glyphs.rasterisedCount(), first);
    // The scene, the catalogue and the screen size are global, so they are put back for the tests
    // that follow.
    SceneManager::unload();
    SceneManager::clearCatalogue();
    Screen::width = 640;
    Screen::height = 1136;
}

}  // namespace
}  // namespace engine::sdl
