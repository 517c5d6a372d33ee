/*
 * Renders small scenes into an SDL surface without a window and checks single pixels of the
 * result. The fixture loads a scene holding only a camera, a test adds coloured rectangles to it,
 * and the renderer turns the loaded scene into a frame whose pixels are compared with the expected
 * colour or the scene's background. Screen size, scene catalogue and resources are global state,
 * so setup and teardown must stay paired around each test. The canvas fixture extends the same
 * build step with a UI root, and the PNG tests go through a file instead of the returned frame.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/tiny_scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace engine::sdl {
namespace {

// Both colours are opaque and use only 0 and 255, so a covered pixel can be compared exactly, with
// no blending or rounding to allow for.
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

using test::pixelAt;

using Backend = OffscreenRenderer::Backend;

// The tiny scene's camera alone; every case runs on our rasterizer and on SDL's software
// renderer, which must agree.
class OffscreenRender : public ::testing::TestWithParam<Backend> {
protected:
    // The build hook is virtual and runs from here rather than from a constructor, so a derived
    // fixture's override is the one called.
    void SetUp() override {
        test::loadTinyScene([this](Node& root) { build(root); });
    }
    // The scene goes first and the resources after it. Without the clear, a sprite registered by
    // one test would still be there for the next.
    void TearDown() override {
        test::unloadTinyScene();
        Resources::clear();
    }
    virtual void build(Node& root) {
        Node& eye = root.addChild("camera");
        eye.position = {0, 0, -10};
        eye.add<Camera>().orthoSize = 5;
        // The pointer is into the loaded scene, so it is good only until TearDown unloads it.
        world = &root;
    }
    // The size is in the parent's units and centred on the position: under the world root, size 1
    // at x = 1 spans 0.5..1.5, which is pixels 120..160.
    static Image& rect(Node& parent, Vec3 at, Vec2 size, Color color) {
        Node& n = parent.addChild("rect");
        n.position = at;
        Image& img = n.add<Image>();
        img.size = size;
        img.color = color;
        return img;
    }
    // Read from the scene instead of written out as a constant, so the tests hold whatever
    // background the scene starts with.
    Color background() { return renderer.scene()->background; }

    Node* world = nullptr;
    // Built together with the fixture, before SetUp sets the 200 x 400 screen, so the frame size
    // must not be fixed at construction.
    OffscreenRenderer renderer{FontFile{}, GetParam()};
};

TEST_P(OffscreenRender, PlainImageInTheWorldCoversItsRectangle) {
    rect(*world, {1, 1, 0}, {1, 0.5f}, kRed);  // pixels x 120..160, y 150..170
    SDL_Surface* frame = renderer.render();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->w, 200);
    ASSERT_EQ(frame->h, 400);
    // The probes stay two to four pixels away from the rectangle's edges, inside and outside, so
    // how a backend treats the edge pixels themselves does not matter.
    EXPECT_EQ(pixelAt(frame, 140, 160), kRed);
    EXPECT_EQ(pixelAt(frame, 122, 152), kRed);
    EXPECT_EQ(pixelAt(frame, 157, 167), kRed);
    EXPECT_EQ(pixelAt(frame, 117, 160), background());
    EXPECT_EQ(pixelAt(frame, 140, 174), background());
    EXPECT_EQ(pixelAt(frame, 100, 200), background());
}

TEST_P(OffscreenRender, NearerNodesDrawOverFartherOnesWhateverTheTreeOrder) {
    // The camera is at z = -10, so this one is 9 units away and the red one 12. Blue covers pixels
    // 80..120 and red 60..140, which leaves x = 130 to red alone.
    rect(*world, {0, 0, -1}, {1, 1}, kBlue);  // nearer, first in the tree
    rect(*world, {0, 0, 2}, {2, 2}, kRed);
    SDL_Surface* frame = renderer.render();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelAt(frame, 100, 200), kBlue);
    EXPECT_EQ(pixelAt(frame, 100 + 30, 200), kRed);
}

TEST_P(OffscreenRender, EqualDepthsDrawInTreeOrder) {
    rect(*world, {0, 0, 0}, {1, 1}, kBlue);
    // Same place, size and depth as the blue one, so only the order in the tree can decide, and
    // the later node ends on top.
    rect(*world, {0, 0, 0}, {1, 1}, kRed);
    SDL_Surface* frame = renderer.render();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelAt(frame, 100, 200), kRed);
}

TEST_P(OffscreenRender, ColourMultipliesTheSpriteAndInactiveNodesDrawNothing) {
    Sprite white;
    Shape square;
    square.kind = Shape::Kind::Rect;
    square.radius = 0;
    white.shapes.push_back(square);  // white unit box
    Resources::addSprite("white", white);
    // White times red gives pure red, so the probe at x = 60 shows that the tint reached the
    // sprite's own colour.
    Image& tinted = rect(*world, {-1, 0, 0}, {1, 1}, {255, 0, 0, 255});
    tinted.sprite = "white";
    rect(*world, {1, 0, 0}, {1, 1}, kBlue).node().setActive(false);
    SDL_Surface* frame = renderer.render();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelAt(frame, 60, 200), kRed);
    EXPECT_EQ(pixelAt(frame, 140, 200), background());
}

// A 2 x 2 unit image at the origin: pixels 60..140 across and 160..240 down.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    float fill;
    Vec2 shown, hidden;  // pixels
};

// Horizontal 0.25 of 80 pixels shows 60..80, so 70 is in and 90 is out. The radial fill runs
// clockwise from the top: 0.7 is 252 degrees, which takes in the bottom left probe at 225 but not
// the top left one at 315.
constexpr FillCase kFills[] = {
    {"horizontal, from the left", Image::FillMethod::Horizontal, 0.25f, {70, 200}, {90, 200}},
    {"vertical, from the bottom", Image::FillMethod::Vertical, 0.25f, {100, 235}, {100, 215}},
    {"radial quarter: top right", Image::FillMethod::Radial, 0.25f, {120, 180}, {80, 180}},
    {"radial past half: bottom left", Image::FillMethod::Radial, 0.7f, {80, 220}, {80, 180}},
};

TEST_P(OffscreenRender, PartlyFilledImagesShowOnlyTheirFilledPart) {
    Image& img = rect(*world, {0, 0, 0}, {2, 2}, kRed);
    for (const FillCase& c : kFills) {
        SCOPED_TRACE(c.name);
        // The same image is changed and drawn again, so each frame must follow the current fill
        // and keep nothing of the one before.
        img.fillMethod = c.method;
        img.fill = c.fill;
        SDL_Surface* frame = renderer.render();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(pixelAt(frame, static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)), kRed);
        EXPECT_EQ(pixelAt(frame, static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)),
                  background());
    }
}

class CanvasRender : public OffscreenRender {
    void build(Node& root) override {
        OffscreenRender::build(root);
        root.addChild("ui").add<Canvas>();
        // add() hands back the canvas, not its node, so the node is looked up again by name.
        ui = root.child("ui");
    }

protected:
    Node* ui = nullptr;
};

TEST_P(CanvasRender, CanvasDrawsOverTheWorldInCanvasUnits) {
    // 200 pixels across match the 640 reference units: 0.3125 pixels a unit.
    rect(*world, {0, 0, 0}, {4, 4}, kBlue);
    rect(*ui, {160, 0, 0}, {64, 64}, kRed);  // pixels 140..160 across
    SDL_Surface* frame = renderer.render();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelAt(frame, 150, 200), kRed);
    // Four pixels left of the red square, yet inside the blue one, which spans 20..180.
    EXPECT_EQ(pixelAt(frame, 136, 200), kBlue);
}

TEST_P(OffscreenRender, SavesTheFrameAsPng) {
    rect(*world, {0, 0, 0}, {1, 1}, kRed);
    // One file per backend and process: ctest runs the variants side by side.
    const std::string path = ::testing::TempDir() + "offscreen_render_test_" +
                             std::to_string(static_cast<int>(GetParam())) + "_" +
                             std::to_string(::getpid()) + ".png";
    ASSERT_EQ(renderer.savePng(path), "");
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    // pixelAt reads 32-bit words, while a loaded PNG may have another layout such as 24 bits a
    // pixel, so it is converted first.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(back);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 200);
    EXPECT_EQ(pixelAt(argb, 100, 200), kRed);
    EXPECT_EQ(pixelAt(argb, 10, 10), background());
    SDL_FreeSurface(argb);
    std::remove(path.c_str());
}

TEST_P(OffscreenRender, UnwritablePathIsAReasonNotACrash) {
    const std::string why = renderer.savePng("/nonexistent-folder/x.png");
    // Only the path is looked for, which leaves the rest of the message free to change.
    EXPECT_NE(why.find("/nonexistent-folder/x.png"), std::string::npos) << why;
}

// GoogleTest needs these suffixes to be unique within a suite, so a further backend would need a
// name of its own here.
std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Rasterizer ? "Rasterizer" : "SdlSoftware";
}

INSTANTIATE_TEST_SUITE_P(Backends, OffscreenRender,
                         ::testing::Values(Backend::Rasterizer, Backend::SdlSoftware), backendName);
INSTANTIATE_TEST_SUITE_P(Backends, CanvasRender,
                         ::testing::Values(Backend::Rasterizer, Backend::SdlSoftware), backendName);

}  // namespace
}  // namespace engine::sdl
