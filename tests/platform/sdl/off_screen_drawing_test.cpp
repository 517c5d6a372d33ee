/*
 * Checks that an object costs triangles only when it reaches the screen. Each measurement loads a
 * one-object scene, draws it into a target that counts triangles instead of painting them, and
 * unloads the scene again. A first draw in the middle of the screen shows that the object does
 * produce triangles, so a zero elsewhere means it was left out.
 */
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tiny_scene.h"

namespace engine::sdl {
namespace {

// Counts what would reach the screen.
struct CountingTarget : DrawTarget {
    long triangles = 0;
    void clear(Color) override {}
    bool wantsSmoothEdges() const override { return true; }
    void draw(const Mesh& mesh, GlyphPage*) override {
        triangles += static_cast<long>(mesh.indices.size() / 3);
    }
};

// A unit-square image under a line of text, `x` world units from the middle of the 200 px wide
// screen (2.5 units either side).
void imageAndText(Node& root, float x, bool text) {
    Node& eye = root.addChild("camera");
    eye.position = {0, 0, -10};
    eye.add<Camera>().orthoSize = 5;
    Node& thing = root.addChild("thing");
    thing.position = {x, 0, 0};
    thing.add<Image>().size = {1, 1};
    if (!text) return;
    auto& label = thing.add<WorldText>();
    label.text = "-2";
    label.color = {255, 255, 255, 255};
}

long trianglesWith(float x, bool text) {
    test::loadTinyScene([=](Node& root) { imageAndText(root, x, text); });
    CountingTarget target;
    SceneRenderer renderer(target, systemFont());
    renderer.draw();
    test::unloadTinyScene();
    return target.triangles;
}

TEST(OffScreenDrawing, WhatLiesWhollyOffTheScreenAddsNoTriangles) {
    const bool text = systemFont().found();
    const long onScreen = trianglesWith(0, text);
    ASSERT_GT(onScreen, 0);
    // The image reaches half a unit either side of x and the screen ends at 2.5. At -2.9 its right
    // edge is at -2.4, 4 pixels inside; at 3.7 its left edge is at 3.2, beyond the screen.
    const struct {
        float x;
        bool drawn;
    } cases[] = {{2.4f, true}, {-2.9f, true}, {3.7f, false}, {-3.7f, false}, {-30, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(trianglesWith(c.x, text) > 0, c.drawn);
    }
}

}  // namespace
}  // namespace engine::sdl
