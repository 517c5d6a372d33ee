#include "platform/sdl/motion_history.h"

#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/device/screen.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/surface_rasterizer.h"
#include "platform/ui/image.h"

namespace engine::sdl {
namespace {

// A red square that code moves between fixed steps, as a fighter moves.
class MotionHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node& eye = scene.root().addChild("camera");
        eye.position = {0, 0, -10};
        eye.add<Camera>().orthoSize = 5;
        square = &scene.root().addChild("square");
        auto& img = square->add<Image>();
        img.size = {1, 1};
        img.color = {255, 0, 0, 255};
    }
    void stepTo(float x) {
        square->position.x = x;
        scene.fixedStep(0.02f);
    }
    Scene scene{"Motion"};
    Node* square = nullptr;
};

TEST_F(MotionHistoryTest, LagsBehindTheLastStepByTheShareOfTheStepStillToCome) {
    MotionHistory& history = scene.system<MotionHistory>();
    stepTo(0);
    EXPECT_EQ(history.lag(*square, 0.25f), (Vec2{}));  // one step seen: nothing to go by
    stepTo(0.4f);
    EXPECT_NEAR(history.lag(*square, 0.25f).x, -0.3f, 1e-6);
    EXPECT_NEAR(history.lag(*square, 1).x, 0, 1e-6);
    stepTo(0.4f + MotionHistory::kJump * 2);  // a teleport is shown at once
    EXPECT_EQ(history.lag(*square, 0.25f), (Vec2{}));
}

TEST_F(MotionHistoryTest, FramesBetweenStepsDrawTheWorldPartWay) {
    Screen::width = 200;
    Screen::height = 400;  // 40 pixels a unit, the origin at pixel (100, 200)
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 200, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SurfaceRasterizer target(surface);
    SceneRenderer renderer(target, FontFile{});
    auto red = [&](int x) {
        const auto* row =
            static_cast<const std::uint32_t*>(surface->pixels) + 200 * (surface->pitch / 4);
        return row[x] == 0xFFFF0000u;
    };
    renderer.draw(scene, 0.5f);  // starts keeping the history
    stepTo(0);
    stepTo(1);  // the square's centre went from pixel 100 to 140
    renderer.draw(scene, 0.5f);
    EXPECT_TRUE(red(120 - 18));
    EXPECT_TRUE(red(120 + 18));
    EXPECT_FALSE(red(140 + 18));
    renderer.draw(scene);  // a screenshot shows the step itself
    EXPECT_TRUE(red(140 + 18));
    SDL_FreeSurface(surface);
    Screen::width = 640;
    Screen::height = 1136;
}

}  // namespace
}  // namespace engine::sdl
