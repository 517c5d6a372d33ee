#include "platform/sdl/surface_rasterizer.h"

#include <gtest/gtest.h>

#include "platform/sdl/shape_tessellator.h"

namespace engine::sdl {
namespace {

// Two 160 x 120 canvases, and a scene of overlapping shapes at odd angles and half pixels.
class SurfaceRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto*& s : surfaces) {
            s = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ARGB8888);
            SurfaceRasterizer(s).clear({10, 20, 30, 255});
        }
        ShapeTessellator t;
        auto add = [&](Shape::Kind kind, Vec2 at, float rotation, Color c, Color c2) {
            Shape s;
            s.kind = kind;
            s.size = {1.6f, 0.7f};
            s.radius = kind == Shape::Kind::Rect ? 0.2f : 0.6f;
            s.rotation = rotation;
            s.color = c;
            s.color2 = c2;
            s.gradient = c != c2;
            t.add(s, Affine::trs({at.x * 40 + 0.5f, at.y * 40 + 0.25f}, 0, {40, 40}), {}, mesh);
        };
        add(Shape::Kind::Rect, {1.5f, 1.5f}, 0, {200, 40, 40, 255}, {200, 40, 40, 255});
        add(Shape::Kind::Capsule, {2, 1.2f}, 33, {40, 200, 90, 255}, {10, 60, 30, 255});
        add(Shape::Kind::Ellipse, {2.4f, 1.7f}, -20, {240, 220, 120, 150}, {240, 220, 120, 150});
        add(Shape::Kind::Rect, {1.2f, 0.9f}, 61, {90, 90, 250, 200}, {20, 20, 80, 120});
        add(Shape::Kind::Circle, {3, 1}, 0, {255, 255, 255, 255}, {255, 0, 0, 0});
    }
    void TearDown() override {
        for (auto* s : surfaces) SDL_FreeSurface(s);
    }
    SDL_Surface* surfaces[2] = {};
    Mesh mesh;
};

// Vertex colours are whole numbers, so a gradient's plane depends a little on the corners it is
// taken from: a step of rounding is allowed, a pixel covered by one and not the other is not.
TEST_F(SurfaceRasterizerTest, WholePolygonsCoverTheSamePixelsAsTheirTriangles) {
    ASSERT_GE(mesh.convexRuns.size(), 3u);  // the radial circle stays triangles
    Mesh trianglesOnly = mesh;
    trianglesOnly.convexRuns.clear();
    SurfaceRasterizer(surfaces[0]).draw(mesh, nullptr);
    SurfaceRasterizer(surfaces[1]).draw(trianglesOnly, nullptr);
    const auto* whole = static_cast<const std::uint32_t*>(surfaces[0]->pixels);
    const auto* split = static_cast<const std::uint32_t*>(surfaces[1]->pixels);
    const std::uint32_t background = whole[0];
    int covered = 0;
    for (int i = 0; i < 160 * 120; ++i) {
        covered += whole[i] != background;
        ASSERT_EQ(whole[i] == background, split[i] == background) << "pixel " << i;
        for (int shift : {0, 8, 16, 24})
            ASSERT_NEAR(static_cast<int>((whole[i] >> shift) & 255),
                        static_cast<int>((split[i] >> shift) & 255), 1)
                << "pixel " << i;
    }
    EXPECT_GT(covered, 3000);
}

// Screenshots are drawn straight in PNG byte order: the same scene there must read back as the
// same colours, opaque, blended and graded alike.
TEST_F(SurfaceRasterizerTest, RgbaBytesHoldTheSamePictureAsArgbWords) {
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(rgba, nullptr);
    for (SDL_Surface* s : {surfaces[0], rgba}) {
        SurfaceRasterizer r(s);
        r.clear({10, 20, 30, 255});
        r.draw(mesh, nullptr);
    }
    int differing = 0;
    for (int i = 0; i < 160 * 120; ++i) {
        SDL_Color words, bytes;
        SDL_GetRGBA(static_cast<const std::uint32_t*>(surfaces[0]->pixels)[i], surfaces[0]->format,
                    &words.r, &words.g, &words.b, &words.a);
        SDL_GetRGBA(static_cast<const std::uint32_t*>(rgba->pixels)[i], rgba->format, &bytes.r,
                    &bytes.g, &bytes.b, &bytes.a);
        differing +=
            words.r != bytes.r || words.g != bytes.g || words.b != bytes.b || words.a != bytes.a;
    }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(rgba);
}

TEST_F(SurfaceRasterizerTest, SharedEdgesAreBlendedOnce) {
    // A translucent square split along its diagonal: a seam would show twice the cover.
    Mesh square;
    const Color half{255, 255, 255, 128};
    const int a = square.add({10.3f, 10.7f}, half), b = square.add({90.3f, 10.7f}, half);
    const int c = square.add({90.3f, 90.7f}, half), d = square.add({10.3f, 90.7f}, half);
    square.triangle(a, b, c);
    square.triangle(a, c, d);
    SurfaceRasterizer(surfaces[0]).draw(square, nullptr);
    const auto* px = static_cast<const std::uint32_t*>(surfaces[0]->pixels);
    const int pitch = surfaces[0]->pitch / 4;
    const std::uint32_t inside = px[50 * pitch + 30];
    for (int i = 11; i < 90; ++i) EXPECT_EQ(px[i * pitch + i], inside) << "diagonal pixel " << i;
    EXPECT_NE(inside, px[5 * pitch + 5]);
}

}  // namespace
}  // namespace engine::sdl
