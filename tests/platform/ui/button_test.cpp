#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "pressed_buttons.h"

using namespace engine;

namespace {

// A 640 x 1136 screen (one pixel per canvas unit) and a scene with two canvases.
struct ButtonFixture : ::testing::Test, test::PressedButtons {
    int savedWidth = Screen::width, savedHeight = Screen::height;
    Scene scene{"buttons"};
    Node& back = scene.root().addChild("back");
    Node& front = scene.root().addChild("front");

    void SetUp() override {
        Screen::width = 640;
        Screen::height = 1136;
        back.add<Canvas>();
        front.add<Canvas>();
    }
    void TearDown() override {
        UiInput::setMinimumTapSize(0);
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }

    // Screen pixel of a canvas point.
    static Vec2 pixel(Vec2 canvasPoint) { return {320 + canvasPoint.x, 568 - canvasPoint.y}; }
    std::string nameAt(Vec2 canvasPoint) {
        Button* b = UiInput::buttonAt(scene, pixel(canvasPoint));
        return b ? b->node().name() : "none";
    }
};

TEST_F(ButtonFixture, ContainsUsesSizeTimesTheAccumulatedScale) {
    Node& panel = back.addChild("panel");
    panel.position = {100, 0, 0};
    panel.scale = {-0.5f, 2, 1};  // a mirrored panel still has a positive width
    Button& b = addButton(panel, "b", {40, 10});
    // Centre (100 - 20, 20); half extents 25 x 50.
    EXPECT_TRUE(b.contains({80, 20}));
    // The corner itself counts: 80 + 25 = 105 and 20 + 50 = 70. The next two points lie one unit
    // past the right edge (105) and the lower edge (-30).
    EXPECT_TRUE(b.contains({105, 70}));
    EXPECT_FALSE(b.contains({106, 20}));
    EXPECT_FALSE(b.contains({80, -31}));
    // With no height the centre drops to y = 0, so the point tested is the centre itself and is
    // still refused.
    panel.scale.y = 0;
    EXPECT_FALSE(b.contains({80, 0}));
}

TEST_F(ButtonFixture, ButtonOutsideAnyCanvasContainsNothing) {
    Button& b = addButton(scene.root(), "world", {0, 0});
    EXPECT_FALSE(b.contains({0, 0}));
}

TEST_F(ButtonFixture, TopmostAnsweringButtonWins) {
    addButton(back, "under", {0, 0});
    Button& over = addButton(back, "over", {20, 0});
    // At y = 0 "under" spans x from -50 to 50 and "over" from -30 to 70, so -40 meets one button
    // and 10 meets both.
    EXPECT_EQ(nameAt({-40, 0}), "under");
    EXPECT_EQ(nameAt({10, 0}), "over");  // later in tree order draws on top
    EXPECT_EQ(nameAt({0, 300}), "none");

    struct Refusal {
        const char* why;
        void (*apply)(Button&);
        void (*undo)(Button&);
    };
    for (const Refusal& r : {
             Refusal{"hidden", [](Button& b) { b.node().setActive(false); },
                     [](Button& b) { b.node().setActive(true); }},
             Refusal{"not clickable", [](Button& b) { b.clickable = false; },
                     [](Button& b) { b.clickable = true; }},
             Refusal{"destroyed", [](Button& b) { b.node().destroy(); }, nullptr},
         }) {
        // A refusing button lets the lookup fall through to the one below it. The destroyed case
        // has no undo, so it must stay last.
        r.apply(over);
        EXPECT_EQ(nameAt({10, 0}), "under") << r.why;
        EXPECT_FALSE(UiInput::tap(over)) << r.why;
        if (r.undo) r.undo(over);
    }
    EXPECT_EQ(pressed, "");
}

TEST_F(ButtonFixture, ButtonWithoutHandlerDoesNotAnswer) {
    addButton(back, "under", {0, 0});
    addButton(back, "mute", {0, 0}).onClick = nullptr;
    EXPECT_EQ(nameAt({0, 0}), "under");
}

TEST_F(ButtonFixture, CanvasesStackBySortOrderThenTreeOrder) {
    addButton(back, "b_back", {0, 0});
    addButton(front, "b_front", {0, 0});
    EXPECT_EQ(nameAt({0, 0}), "b_front");
    back.get<Canvas>()->sortOrder = 1;
    EXPECT_EQ(nameAt({0, 0}), "b_back");
    // The sort orders are made equal again below, so "b_back" can win for no other reason than the
    // hidden front canvas.
    front.setActive(false);
    back.get<Canvas>()->sortOrder = 0;
    EXPECT_EQ(nameAt({0, 0}), "b_back");
}

TEST_F(ButtonFixture, WideScreenMapsPixelsThroughTheCanvasScale) {
    Screen::width = 1536;
    Screen::height = 2048;  // matches height: 2048 / 1136 pixels per unit
    addButton(back, "right", {400, 0});
    // About 1.803. The button spans 350 to 450 units, so 400 hits and 460 misses. A scale taken
    // from the width, 1536 / 640 = 2.4, would put the first pixel at 300 units and miss.
    const float s = 2048 / 1136.0f;
    EXPECT_EQ(UiInput::buttonAt(scene, {768 + 400 * s, 1024}), back.child("right")->get<Button>());
    EXPECT_EQ(UiInput::buttonAt(scene, {768 + 460 * s, 1024}), nullptr);
}

TEST_F(ButtonFixture, TapCallsTheHandlerOfAnAnsweringButton) {
    Button& b = addButton(back, "ok", {0, 0});
    EXPECT_TRUE(UiInput::tap(b));
    EXPECT_EQ(pressed, "ok;");
}

// A panel on a veil: a 30-unit gear, a small "+" beside a wide OK button, two small buttons side
// by side; a 44-pixel minimum tap size, one pixel per unit.
struct GrownTapFixture : ButtonFixture {
    void SetUp() override {
        ButtonFixture::SetUp();
        addButton(back, "veil", {0, 0}, {640, 1136});
        addButton(back, "gear", {0, 0}, {30, 30});
        addButton(back, "plus", {140, 0}, {26, 26});
        addButton(back, "ok", {210, 0}, {100, 50});
        addButton(back, "left", {-100, 0}, {26, 26});
        addButton(back, "right", {-70, 0}, {26, 26});
        UiInput::setMinimumTapSize(44);
    }
};

TEST_F(GrownTapFixture, SmallButtonsAnswerBesideThemselvesButNotOnANeighbour) {
    struct Case {
        Vec2 point;
        const char* expected;
    } cases[] = {
        {{0, 18}, "gear"},      // beside the gear, on the veil it sits on
        {{21, -21}, "gear"},    // the grown area's corner
        {{0, 23}, "veil"},      // past 44 units
        {{120, 0}, "plus"},     // beside the "+", away from OK
        {{152, 0}, "plus"},     // on the "+" itself
        {{161, 0}, "ok"},       // on OK, in the "+"'s grown area: the button under the finger
        {{-85.5f, 0}, "left"},  // between two small buttons: the nearer
        {{-84.5f, 0}, "right"}, {{-86.5f, 18}, "left"},  // beside both, nearer the left one
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameAt(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

TEST_F(GrownTapFixture, NoMinimumMeansEachButtonsOwnSize) {
    UiInput::setMinimumTapSize(0);
    EXPECT_EQ(nameAt({0, 18}), "veil");
    EXPECT_EQ(nameAt({120, 0}), "veil");
    EXPECT_EQ(nameAt({0, 14}), "gear");
}

TEST_F(GrownTapFixture, MinimumIsInScreenPixelsWhateverTheCanvasScale) {
    Screen::width = 1280;  // two pixels per unit: 44 pixels are 22 units
    Screen::height = 2272;
    auto at = [this](Vec2 p) {
        Button* b = UiInput::buttonAt(scene, {640 + 2 * p.x, 1136 - 2 * p.y});
        return b ? b->node().name() : "none";
    };
    EXPECT_EQ(at({0, 15}), "gear");  // its own 30 units are more than 22
    EXPECT_EQ(at({0, 16}), "veil");
    EXPECT_EQ(at({120, 0}), "veil");  // the 26-unit "+" needs no growth here
}

TEST_F(GrownTapFixture, AVeilOnAHigherCanvasCoversGrownAreas) {
    addButton(front, "modal", {0, 0}, {640, 1136});
    EXPECT_EQ(nameAt({0, 18}), "modal");
    EXPECT_EQ(nameAt({120, 0}), "modal");
}

}  // namespace
