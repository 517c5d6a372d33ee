/*
 * Checks how a canvas derives its scale and size from the screen, converts points both ways, and
 * places nodes in the tree. The first tests drive the process-wide screen size through a fixture
 * that restores it, and read the results off a bare Canvas without a scene. The tree tests build
 * nodes by hand and do not touch the screen size.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include "platform/core/node.h"
#include "platform/device/screen.h"

using namespace engine;

namespace {

struct ScreenFixture : ::testing::Test {
    int savedWidth = Screen::width, savedHeight = Screen::height;
    void TearDown() override {
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }
    static void useScreen(int w, int h) {
        Screen::width = w;
        Screen::height = h;
    }
};

struct MatchCase {
    int width, height;
    bool matchesHeight;
    float scale;
    Vec2 size;
};

class CanvasMatch : public ScreenFixture, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(CanvasMatch, MatchesWidthUnlessTheScreenIsWide) {
    const auto& c = GetParam();
    useScreen(c.width, c.height);
    Canvas canvas;
    EXPECT_EQ(canvas.matchesHeight(), c.matchesHeight);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
    EXPECT_NEAR(canvas.size().x, c.size.x, 0.01f);
    EXPECT_NEAR(canvas.size().y, c.size.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasMatch,
    ::testing::Values(MatchCase{1080, 1920, false, 1.6875f, {640, 1137.78f}},    // standard
                      MatchCase{1536, 2048, true, 2048 / 1136.0f, {852, 1136}},  // wide
                      MatchCase{1080, 2340, false, 1.6875f, {640, 1386.67f}},    // tall
                      MatchCase{1000, 1500, false, 1.5625f, {640, 960}}));       // 1.5 is not wide

TEST_F(ScreenFixture, CanvasOriginIsTheScreenCentreWithYUp) {
    useScreen(1080, 1920);
    Canvas canvas;
    EXPECT_EQ(canvas.screenToCanvas({540, 960}), (Vec2{0, 0}));
    const Vec2 topLeft = canvas.screenToCanvas({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, -320);
    EXPECT_NEAR(topLeft.y, 1137.78f / 2, 0.01f);
}

TEST_F(ScreenFixture, ScreenAndCanvasRoundTrip) {
    Canvas canvas;
    // At 333 x 517 the scale drops below one, to 333 / 640 = 0.52. The pixel at y = 1200 lies
    // below that screen, so the round trip also holds for points outside it and nothing may be
    // clamped.
    for (auto [w, h] : {std::pair{1080, 1920}, {1536, 2048}, {1080, 2340}, {333, 517}}) {
        useScreen(w, h);
        for (Vec2 pixel : {Vec2{0, 0}, Vec2{17.5f, 1200}, Vec2{float(w), float(h)}}) {
            const Vec2 back = canvas.canvasToScreen(canvas.screenToCanvas(pixel));
            EXPECT_NEAR(back.x, pixel.x, 1e-3f) << w << "x" << h;
            EXPECT_NEAR(back.y, pixel.y, 1e-3f) << w << "x" << h;
        }
    }
}

TEST_F(ScreenFixture, ZeroSizedScreenGivesNoNonsense) {
    useScreen(0, 0);
    Canvas canvas;
    // A scale of 0 / 640 would make this division infinite or NaN, which would then spread into
    // later hit tests.
    const Vec2 p = canvas.screenToCanvas({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(CanvasTree, OfFindsTheNearestCanvasUpTheTree) {
    Node root("root");
    Node& outer = root.addChild("outer");
    Canvas& outerCanvas = outer.add<Canvas>();
    // The variable holds the node called "deeper". The one called "inner" sits between the two
    // canvases and so belongs to the outer one.
    Node& inner = outer.addChild("inner").addChild("deeper");
    Canvas& innerCanvas = inner.add<Canvas>();
    Node& leaf = inner.addChild("leaf");
    EXPECT_EQ(Canvas::of(leaf), &innerCanvas);
    EXPECT_EQ(Canvas::of(*outer.child("inner")), &outerCanvas);
    EXPECT_EQ(Canvas::of(root), nullptr);
}

TEST(CanvasTree, PlacementComposesParentsBelowTheCanvasOnly) {
    Node ui("ui");
    ui.add<Canvas>();
    ui.position = {999, 999, 0};  // the canvas node stands for the screen: its transform is unused
    ui.scale = {3, 3, 1};
    Node& panel = ui.addChild("panel");
    panel.position = {100, 50, 0};
    panel.scale = {2, -0.5f, 1};
    Node& turned = panel.addChild("turned");
    turned.rotation = 90;
    Node& item = turned.addChild("item");
    item.position = {10, 0, 0};
    item.scale = {1.5f, 1, 1};

    const auto p = Canvas::placementOf(item);
    // (10, 0) turned by 90 degrees is (0, 10); the panel scales that to (0, -5) and moves it.
    EXPECT_NEAR(p.position.x, 100, 1e-4f);
    EXPECT_NEAR(p.position.y, 45, 1e-4f);
    // Scales multiply axis by axis and the quarter turn between them does not swap the axes: 2 *
    // 1.5 = 3 across, -0.5 * 1 = -0.5 up.
    EXPECT_FLOAT_EQ(p.scale.x, 3);
    EXPECT_FLOAT_EQ(p.scale.y, -0.5f);
    // The canvas node itself sits at the origin despite its own position of 999.
    EXPECT_EQ(Canvas::placementOf(ui).position, (Vec2{0, 0}));
}

}  // namespace
