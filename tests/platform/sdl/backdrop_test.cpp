#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/core/camera.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/image.h"

namespace engine::sdl {
namespace {

using Backend = OffscreenRenderer::Backend;

// The arena's far images are kept as a backdrop once they stood still for a frame. Whatever
// changes next, a renderer that kept one must draw the very pixels a fresh renderer draws.
struct Scenery {
    Node* camera = nullptr;
    Image* wash = nullptr;     // far and still: the backdrop
    Image* fighter = nullptr;  // near, moved every frame
};

struct Change {
    const char* name;
    std::function<void(Scenery&)> apply;
};

const Change kChanges[] = {
    {"nothing", [](Scenery&) {}},
    {"the colour",
     [](Scenery& s) {
         s.wash->color = {40, 200, 90, 255};
     }},
    {"the place", [](Scenery& s) { s.wash->node().position.x += 0.5f; }},
    {"the fill", [](Scenery& s) { s.wash->fill = 0.4f; }},
    {"the size",
     [](Scenery& s) {
         s.wash->size = {2, 3};
     }},
    {"the sprite", [](Scenery& s) { s.wash->sprite = ""; }},
    {"the camera", [](Scenery& s) { s.camera->position.y -= 0.75f; }},
    {"hidden", [](Scenery& s) { s.wash->node().setActive(false); }},
    // A wash turned across the rows has no runs of equal pixels to keep.
    {"turned", [](Scenery& s) { s.wash->node().rotation = 90; }},
};

void build(Node& root, Scenery& s) {
    Node& eye = root.addChild("camera");
    eye.position = {0, 0, -10};
    eye.add<Camera>().orthoSize = 5;
    s.camera = &eye;
    Node& far = root.addChild("wash");
    far.position = {0, 0, 5};
    s.wash = &far.add<Image>();
    s.wash->sprite = "wash";
    s.wash->size = {4, 8};
    Node& near = root.addChild("fighter");
    near.position = {-1, 0, -1};
    s.fighter = &near.add<Image>();
    s.fighter->size = {1, 1};
    s.fighter->color = {20, 30, 200, 160};
}

Sprite wash() {
    Shape band;
    band.kind = Shape::Kind::Rect;
    band.radius = 0;
    band.color = {236, 224, 196, 255};
    band.color2 = {52, 44, 56, 255};
    band.gradient = true;
    Shape blot = band;
    blot.kind = Shape::Kind::Ellipse;
    blot.size = {0.5f, 0.2f};
    blot.color = blot.color2 = {24, 20, 28, 60};
    return {{band, blot}};
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<std::uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

class Backdrop : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        Screen::width = 200;
        Screen::height = 400;
        Resources::addSprite("wash", wash());
        SceneManager::add("Arena", [this](Scene& scene) { build(scene.root(), scenery); });
        SceneManager::loadNow("Arena");
    }
    void TearDown() override {
        SceneManager::unload();
        SceneManager::clearCatalogue();
        Resources::clear();
        Screen::width = 640;
        Screen::height = 1136;
    }
    // Draws a frame with the fighter a little further on.
    SDL_Surface* frame(OffscreenRenderer& r) {
        scenery.fighter->node().position.x += 0.1f;
        return r.render();
    }
    bool freshRendererAgrees(SDL_Surface* drawn) {
        OffscreenRenderer fresh(FontFile{}, GetParam());
        return samePixels(drawn, fresh.render());
    }
    Scenery scenery;
};

TEST_P(Backdrop, AKeptBackdropDrawsWhatAFreshRendererDraws) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        SceneManager::loadNow("Arena");
        OffscreenRenderer kept(FontFile{}, GetParam());
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(freshRendererAgrees(frame(kept)));
        change.apply(scenery);
        // The frame of the change, the first one after it and one drawn from a new backdrop.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(freshRendererAgrees(frame(kept))) << i;
    }
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Rasterizer ? "Rasterizer" : "SdlSoftware";
}

INSTANTIATE_TEST_SUITE_P(Backends, Backdrop,
                         ::testing::Values(Backend::Rasterizer, Backend::SdlSoftware), backendName);

}  // namespace
}  // namespace engine::sdl
