#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/core/camera.h"
#include "platform/device/screen.h"
#include "platform/sdl/motion_history.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/surface_rasterizer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace engine::sdl {
namespace {

constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
constexpr int kWidth = 640, kHeight = 1136;
constexpr float kStep = 0.02f;

// The reference screen: a canvas unit is a pixel with the canvas origin at pixel (320, 568), and
// the camera (orthographic size 5.68 at the world origin) makes a world unit 100 pixels.
class CanvasMotion : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = kWidth;
        Screen::height = kHeight;
        Node& eye = scene.root().addChild("camera");
        eye.position = {0, 0, -10};
        camera = &eye.add<Camera>();
        camera->orthoSize = 5.68f;
        ui = &scene.root().addChild("ui");
        canvas = &ui->add<Canvas>();
        renderer.draw(scene, 0.5f);  // a frame between steps starts the history
    }
    void TearDown() override { SDL_FreeSurface(surface); }

    static Node& square(Node& parent, Vec2 at, Vec2 size, Color color) {
        Node& n = parent.addChild("square");
        n.position = {at.x, at.y, 0};
        auto& img = n.add<Image>();
        img.size = size;
        img.color = color;
        return n;
    }
    // Mean pixel centre of `color` in the last frame, in pixels (y down).
    Vec2 centroid(Color color) const {
        const std::uint32_t want = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
        Vec2 sum;
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(surface->pixels) +
                              static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
            for (int x = 0; x < kWidth; ++x) {
                if (row[x] != want) continue;
                sum = sum + Vec2{x + 0.5f, y + 0.5f};
                ++count;
            }
        }
        return count ? sum * (1.0f / static_cast<float>(count)) : Vec2{-1, -1};
    }

    Scene scene{"CanvasMotion"};
    Camera* camera = nullptr;
    Node* ui = nullptr;
    Canvas* canvas = nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SurfaceRasterizer target{surface};
    SceneRenderer renderer{target, FontFile{}};
};

struct Move {
    const char* name;
    std::optional<float> from;  // canvas x one step ago; none: hidden then
    float to;
    float drawnAt;  // canvas x drawn half a step after the last one
};

void PrintTo(const Move& m, std::ostream* os) {
    *os << m.name;
}

class CanvasMoves : public CanvasMotion, public ::testing::WithParamInterface<Move> {};

TEST_P(CanvasMoves, HalfAStepLaterTheNodeIsDrawnAt) {
    const Move& m = GetParam();
    Node& n = square(*ui, {m.from.value_or(m.to), 0}, {40, 40}, kBlue);
    n.setActive(m.from.has_value());
    scene.fixedStep(kStep);
    n.setActive(true);
    n.position.x = m.to;
    scene.fixedStep(kStep);
    renderer.draw(scene, 0.5f);
    EXPECT_NEAR(centroid(kBlue).x, kWidth / 2 + m.drawnAt, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasMoves,
    ::testing::Values(Move{"SlidOneStep", 0, 100, 50},
                      // An overshooting slide of 700 units in 0.5 s covers this in its first step.
                      Move{"QuickestPanelSlide", 0, 124, 62},
                      Move{"ShownThisStep", std::nullopt, 100, 100},
                      Move{"PutAcrossTheScreen", -250, 250, 250}),
    [](const auto& info) { return std::string(info.param.name); });

// A sliding panel's child is moved back with it once, whether the panel draws or not.
class PanelSlide : public CanvasMotion, public ::testing::WithParamInterface<bool> {};

TEST_P(PanelSlide, ItsChildRidesWithIt) {
    Node& panel = ui->addChild("panel");
    if (GetParam()) panel.add<Image>().size = {10, 10};
    square(panel, {0, 200}, {40, 40}, kBlue);
    scene.fixedStep(kStep);
    panel.position.x = 100;
    scene.fixedStep(kStep);
    renderer.draw(scene, 0.5f);
    EXPECT_NEAR(centroid(kBlue).x, kWidth / 2 + 50, 1);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelSlide, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Drawn" : "Bare"; });

TEST_F(CanvasMotion, ANodeBroughtOntoACanvasStartsWhereItIs) {
    Node& n = square(scene.root(), {0, 0}, {0.4f, 0.4f}, kBlue);
    scene.fixedStep(kStep);
    n.reparent(*ui);
    n.position = {100, 0, 0};
    n.get<Image>()->size = {40, 40};
    scene.fixedStep(kStep);
    renderer.draw(scene, 0.5f);
    EXPECT_NEAR(centroid(kBlue).x, kWidth / 2 + 100, 1);
}

// The charge gauge's case: placed on the canvas every step over a fighter that moves in the world.
TEST_F(CanvasMotion, AGaugePlacedOverAMovingFighterStaysOnIt) {
    Node& hero = square(scene.root(), {}, {0.6f, 0.6f}, kRed);
    Node& gauge = square(*ui, {}, {20, 20}, kBlue);
    constexpr float kAbove = 60;
    auto stepAt = [&](Vec3 world) {
        hero.position = world;
        const Vec2 p = canvas->screenToCanvas(camera->worldToScreen(hero.worldPosition()));
        gauge.position = {p.x, p.y + kAbove, 0};
        scene.fixedStep(kStep);
    };
    const Vec3 from{-0.5f, 0, 0}, to{0.5f, 0.6f, 0};
    stepAt(from);
    stepAt(to);
    for (float progress : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(progress);
        renderer.draw(scene, progress);
        const Vec2 heroAt = centroid(kRed), gaugeAt = centroid(kBlue);
        const Vec2 between = camera->worldToScreen(from + (to - from) * progress);
        EXPECT_NEAR(heroAt.x, between.x, 1);
        EXPECT_NEAR(heroAt.y, between.y, 1);
        EXPECT_NEAR(gaugeAt.x, heroAt.x, 1);
        EXPECT_NEAR(gaugeAt.y, heroAt.y - kAbove, 1);
    }
}

}  // namespace
}  // namespace engine::sdl
