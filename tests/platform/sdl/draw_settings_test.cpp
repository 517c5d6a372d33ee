// The drawing-only settings a game sets to its players' taste, and where the joystick is drawn.
#include "platform/core/draw_settings.h"

#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/input/joystick.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/tiny_scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace engine::sdl {
namespace {

constexpr Color kRed{255, 0, 0, 255};

// A red unit box on the world origin and a joystick on the canvas.
class DrawSettingsRender : public ::testing::Test {
protected:
    // Builds the scene anew for each test, so camera and stick point into the scene now loaded.
    void SetUp() override {
        test::loadTinyScene([this](Node& root) { build(root); });
    }
    void TearDown() override {
        // The setting is static and outlives the scene, so without this reset a test that zeroes
        // it would still the shake in later ones.
        DrawSettings::shake = 1;
        test::unloadTinyScene();
    }
    void build(Node& root) {
        Node& eye = root.addChild("camera");
        eye.position = {0, 0, -10};
        camera = &eye.add<Camera>();
        camera->orthoSize = 5;
        Image& box = root.addChild("box").add<Image>();
        box.size = {1, 1};
        box.color = kRed;
        Node& ui = root.addChild("ui");
        ui.add<Canvas>();
        stick = &ui.addChild("stick").add<Joystick>();
    }
    // Renders a new frame on each call, so a change made just before it shows. A failed render is
    // recorded as a failure and gives a default colour rather than reading a null surface.
    Color centre() {
        SDL_Surface* frame = renderer.render();
        EXPECT_NE(frame, nullptr);
        return frame ? test::pixelAt(frame, 100, 200) : Color{};
    }

    Camera* camera = nullptr;
    Joystick* stick = nullptr;
    OffscreenRenderer renderer{FontFile{}, OffscreenRenderer::Backend::Rasterizer};
};

TEST_F(DrawSettingsRender, AShakeScaledToNothingLeavesTheViewStill) {
    // The box is one unit wide, so a shift of 1.5 puts its near edge a full unit from the sampled
    // point.
    camera->shake = {1.5f, 0};
    EXPECT_NE(centre(), kRed) << "the box is drawn 1.5 units off";
    DrawSettings::shake = 0;
    EXPECT_EQ(centre(), kRed);
}

TEST_F(DrawSettingsRender, OnlyAPressDrawsTheJoystickKeysAndPadsDoNot) {
    stick->setDirect(true, 1, 0);
    ASSERT_TRUE(stick->shown());
    EXPECT_EQ(centre(), kRed);
    // Direct input is let go first, so the press alone accounts for the joystick covering the box.
    stick->setDirect(false, 0, 0);
    stick->pointerDown({0, 0});
    EXPECT_NE(centre(), kRed) << "drawn where the press began";
}

}  // namespace
}  // namespace engine::sdl
