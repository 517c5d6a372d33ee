/*
 * Tessellates shapes and judges the meshes by their geometry and vertex colours, without painting
 * a pixel. Summed triangle area is the main measure: it is compared with a formula for each kind
 * of shape, with the fringe that smooth edges add, and with the share of a box that a fill method
 * shows. Further tests bound how far a circle's rim strays and check that no shape with a vertex
 * on the screen is rejected as outside it. Adding a shape appends to the mesh, so each measurement
 * starts from an empty one.
 */
#include "platform/sdl/shape_tessellator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/sdl/fill_clip.h"

namespace engine::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Covered area; a doubled or missing triangle shows up here, so does a fan closed once too often.
float area(const Mesh& m) {
    float sum = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto& a = m.vertices[m.indices[t]].position;
        const auto& b = m.vertices[m.indices[t + 1]].position;
        const auto& c = m.vertices[m.indices[t + 2]].position;
        // The absolute value makes winding irrelevant, so overlapping triangles add up instead of
        // cancelling out.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

Shape make(Shape::Kind kind) {
    Shape s;
    s.kind = kind;
    return s;
}

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// letters and digits. The expected area is in square units, before any scaling to pixels.
struct AreaCase {
    const char* name;
    Shape shape;
    float expected;
};

AreaCase circle() {
    Shape s = make(Shape::Kind::Circle);
    s.radius = 2;
    return {"Circle", s, kPi * 4};
}
// The size holds full axes, so 4 x 2 means half axes 2 and 1 and an area of 2 pi; the rotation
// must not change it.
AreaCase ellipse() {
    Shape s = make(Shape::Kind::Ellipse);
    s.size = {4, 2};
    s.rotation = 30;
    return {"Ellipse", s, kPi * 2};
}
AreaCase squareRect() {
    Shape s = make(Shape::Kind::Rect);
    s.size = {3, 2};
    s.radius = 0;
    return {"SquareRect", s, 6};
}
// Each rounded corner loses a square of side r but keeps a quarter disc, so the four together take
// off (4 - pi) * r * r, here about 0.21 of 6.
AreaCase roundRect() {
    Shape s = make(Shape::Kind::Rect);
    s.size = {3, 2};
    s.radius = 0.5f;
    return {"RoundRect", s, 6 - (4 - kPi) * 0.25f};
}
// The length of 4 includes the caps: a 3 x 1 middle and two half discs of radius 0.5.
AreaCase capsule() {
    Shape s = make(Shape::Kind::Capsule);
    s.size = {4, 1};
    return {"Capsule", s, 3 * 1 + kPi * 0.25f};
}
// The radius is the outer one and the thickness lies inside it, which leaves a hole of radius 1.5.
AreaCase ring() {
    Shape s = make(Shape::Kind::Ring);
    s.radius = 2;
    s.thickness = 0.5f;
    return {"Ring", s, kPi * (4 - 1.5f * 1.5f)};
}
AreaCase polygon() {
    Shape s = make(Shape::Kind::Polygon);
    s.points = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    return {"Polygon", s, 2};
}
// A mitred corner gains outside what it loses inside, so the area is the centre line's length
// times the thickness, 5 * 0.2 = 1. Caps beyond the end points would break this.
AreaCase line() {
    Shape s = make(Shape::Kind::Line);
    s.points = {{0, 0}, {3, 0}, {3, 2}};
    s.thickness = 0.2f;
    return {"LineWithCorner", s, (3 + 2) * 0.2f};
}

class ShapeArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ShapeArea, CoversTheShapeOnce) {
    ShapeTessellator t;
    Mesh mesh;
    // 50 pixels a unit, as a figure on a phone screen.
    t.add(GetParam().shape, Affine::scaling({50, 50}), {}, mesh);
    EXPECT_NEAR(area(mesh) / 2500, GetParam().expected, GetParam().expected * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapeArea,
                         ::testing::Values(circle(), ellipse(), squareRect(), roundRect(),
                                           capsule(), ring(), polygon(), line()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeColours, GradientsRunFromTheCentreOutOrFromTopToBottom) {
    ShapeTessellator t;
    Mesh mesh;
    Shape round = make(Shape::Kind::Circle);
    round.color = {255, 0, 0, 255};
    round.color2 = {0, 0, 255, 255};
    round.gradient = true;
    t.add(round, {}, {}, mesh);
    EXPECT_EQ(mesh.vertices[0].color.r, 255);  // the hub
    EXPECT_EQ(mesh.vertices[1].color.b, 255);  // the rim
    // The loop below checks every vertex, so the disc's must go first.
    mesh.clear();
    Shape bar = round;
    bar.kind = Shape::Kind::Rect;
    bar.radius = 0;
    t.add(bar, {}, {255, 255, 255, 128}, mesh);
    for (const SDL_Vertex& v : mesh.vertices) {
        const float top = v.position.y + 0.5f;  // 0 at the bottom, 1 at the top
        EXPECT_NEAR(v.color.r, 255 * top, 1);
        EXPECT_NEAR(v.color.b, 255 * (1 - top), 1);
        EXPECT_EQ(v.color.a, 128);  // the tint multiplies
    }
}

TEST(ShapeColours, FullyTransparentShapesAddNothing) {
    ShapeTessellator t;
    Mesh mesh;
    Shape s = make(Shape::Kind::Circle);
    s.color = {255, 255, 255, 0};
    t.add(s, {}, {}, mesh);
    t.add(make(Shape::Kind::Circle), {}, {255, 255, 255, 0}, mesh);
    EXPECT_TRUE(mesh.empty());
}

TEST(ShapeColours, SmoothEdgesAddABandOnePixelWideThatFadesOut) {
    ShapeTessellator plain, smooth;
    smooth.setSmoothEdges(1);
    Mesh hard, soft;
    Shape disc = make(Shape::Kind::Circle);
    disc.radius = 2;
    plain.add(disc, Affine::scaling({50, 50}), {}, hard);
    smooth.add(disc, Affine::scaling({50, 50}), {}, soft);
    // The radius is 2 * 50 = 100 pixels, so a band one pixel wide adds about its circumference,
    // 628 square pixels. The added vertices follow the plain ones and are all transparent: the
    // band's opaque side has to reuse the rim's own vertices.
    EXPECT_NEAR(area(soft) - area(hard), 2 * kPi * 100, 2 * kPi * 100 * 0.02f);
    for (std::size_t i = hard.vertices.size(); i < soft.vertices.size(); ++i)
        EXPECT_EQ(soft.vertices[i].color.a, 0);
}

// Soft fringes go where they show: along edges of some length and all round rounds big enough
// to show an outline; tiny dots and the short edges of small caps and corners go without.
TEST(ShapeColours, SmoothEdgesFollowLongEdgesAndRoundsOfSomeSize) {
    const auto shape = [](Shape::Kind kind, Vec2 size, float radius = 0) {
        Shape s = make(kind);
        s.size = size;
        s.radius = radius;
        return s;
    };
    // At one pixel a unit a fringe's area is about the length of the edges that carry it. The
    // limb's straight sides are 100 - 5 = 95 long, since its caps take up the rest.
    const struct {
        const char* name;
        Shape shape;
        float fringeArea;  // in pixels, at one pixel a unit
    } cases[] = {
        {"a large disc, all round", shape(Shape::Kind::Circle, {}, 50), 2 * kPi * 50},
        {"a head-sized disc, all round", shape(Shape::Kind::Circle, {}, 4), 2 * kPi * 4},
        {"a dot", shape(Shape::Kind::Circle, {}, 2), 0},
        {"a small ellipse", shape(Shape::Kind::Ellipse, {10, 5}), 0},
        {"a long limb, its two sides", shape(Shape::Kind::Capsule, {100, 5}), 2 * 95},
        {"a small square", shape(Shape::Kind::Rect, {4, 4}), 0},
        {"a blade, its long sides", shape(Shape::Kind::Rect, {60, 3}), 2 * 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeTessellator plain, smooth;
        smooth.setSmoothEdges(1);
        Mesh hard, soft;
        plain.add(c.shape, {}, {}, hard);
        smooth.add(c.shape, {}, {}, soft);
        // The constant half pixel gives the cases that expect no fringe a tolerance above zero.
        EXPECT_NEAR(area(soft) - area(hard), c.fringeArea, 0.05f * c.fringeArea + 0.5f);
    }
}

// A circle's rim, hub first then the rim in order: the farthest an edge's middle falls inside
// the true circle, in pixels.
float chordError(const Mesh& m, float radiusPx) {
    float worst = 0;
    const int n = m.vertexCount() - 1;
    for (int i = 0; i < n; ++i) {
        // A chord lies deepest inside the circle at its middle. The modulo joins the last rim
        // vertex to the first; the circle must be centred on the origin and have no fringe, whose
        // vertices would be taken for rim.
        const SDL_FPoint a = m.vertices[1 + i].position, b = m.vertices[1 + (i + 1) % n].position;
        const float mid = std::hypot((a.x + b.x) / 2, (a.y + b.y) / 2);
        worst = std::max(worst, radiusPx - mid);
    }
    return worst;
}

TEST(CurveDetail, RimsStayWithinAboutAThirdOfAPixelAndSmallDotsTakeFewTriangles) {
    ShapeTessellator t;
    Shape disc = make(Shape::Kind::Circle);
    disc.radius = 1;
    for (float radiusPx : {0.5f, 1.0f, 2.0f, 6.0f, 20.0f, 80.0f, 300.0f}) {
        Mesh m;
        t.add(disc, Affine::scaling({radiusPx, radiusPx}), {}, m);
        EXPECT_LE(chordError(m, radiusPx), 0.35f) << radiusPx;
        // At 2 pixels the two limits meet: an even rim of five edges errs by 2 * (1 - cos 36°) =
        // 0.38, too much, while six err by 0.27.
        if (radiusPx <= 2) {
            EXPECT_LE(m.indices.size() / 3, 6u) << radiusPx;
        }
    }
}

// Radial fills have to be multiples of an eighth. A 45 degree sweep from the middle of a unit
// square covers 0.5 * 0.5 / 2 = 0.125, but half that sweep covers only about 0.052, not 0.0625.
struct FillCase {
    Image::FillMethod method;
    float fill;
};

class FillArea : public ::testing::TestWithParam<FillCase> {};

// Across a square, eighths of a turn sweep eighths of the area, so every method's shown area
// equals its fill at these values.
TEST_P(FillArea, ShowsTheFilledShareOfTheBox) {
    ShapeTessellator t;
    Mesh box, shown;
    Shape square = make(Shape::Kind::Rect);
    square.radius = 0;
    t.add(square, {}, 100, {}, box);
    // The clip works in the box's own units and the map scales what is left, so the full box
    // measures 10 x 10 = 100.
    appendClipped(box, fillRegion(GetParam().method, GetParam().fill), Affine::scaling({10, 10}),
                  shown);
    EXPECT_NEAR(area(shown) / 100, GetParam().fill, 1e-4);
}

// Radial fills of 0.625 and 0.875 sweep more than half a turn, where the region shown is no longer
// convex.
INSTANTIATE_TEST_SUITE_P(Methods, FillArea,
                         ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0.3f},
                                           FillCase{Image::FillMethod::Vertical, 0.8f},
                                           FillCase{Image::FillMethod::Radial, 0.125f},
                                           FillCase{Image::FillMethod::Radial, 0.5f},
                                           FillCase{Image::FillMethod::Radial, 0.625f},
                                           FillCase{Image::FillMethod::Radial, 0.875f},
                                           FillCase{Image::FillMethod::Radial, 1.0f}));

// Shapes left out as off the screen must be those whose triangles, soft fringe and mitres
// included, would not reach it; those that reach it by a hair must stay.
Shape offCentre(Shape::Kind kind) {
    Shape s = make(kind);
    // Off-centre and turned, so that a bounds check ignoring either the centre or the rotation
    // would be caught.
    s.center = {0.5f, -0.25f};
    s.rotation = 70;
    s.size = {3, 1};
    s.radius = kind == Shape::Kind::Rect ? 0.3f : 1.2f;
    s.thickness = 0.4f;
    if (kind == Shape::Kind::Polygon) s.points = {{0, 0}, {2, 0.5f}, {1.5f, 2}, {-0.5f, 1}};
    // The comma puts both assignments under the condition. The path nearly doubles back at its
    // middle point, and with this thickness the mitre there reaches well past the points
    // themselves.
    if (kind == Shape::Kind::Line) s.points = {{-1, 0}, {1, 0.2f}, {-0.8f, 0.6f}}, s.thickness = 1;
    return s;
}

TEST(OffScreenShapes, AreLeftOutOnlyWhenNoneOfTheirTrianglesReachTheScreen) {
    constexpr int kWidth = 200, kHeight = 300;
    ShapeTessellator t;
    t.setSmoothEdges(1);
    for (auto kind :
         {Shape::Kind::Circle, Shape::Kind::Ellipse, Shape::Kind::Rect, Shape::Kind::Capsule,
          Shape::Kind::Ring, Shape::Kind::Polygon, Shape::Kind::Line}) {
        const Shape s = offCentre(kind);
        // Slides the shape from 120 pixels left of the screen to 120 right of it, in rows above,
        // across and below it.
        for (float x = -120; x <= 320; x += 4) {
            for (float y : {-150.0f, -60.0f, 150.0f, 360.0f, 450.0f}) {
                const Affine map = Affine::trs({x, y}, 15, {40, -40});
                Mesh m;
                t.add(s, map, {}, m);
                bool reaches = false;
                for (const SDL_Vertex& v : m.vertices)
                    reaches = reaches || (v.position.x >= 0 && v.position.x <= kWidth &&
                                          v.position.y >= 0 && v.position.y <= kHeight);
                // Only this direction is checked in the sweep: a shape kept although it misses the
                // screen merely costs triangles, while one dropped wrongly would vanish from view.
                if (reaches) {
                    EXPECT_FALSE(outside(s, map, kWidth, kHeight))
                        << static_cast<int>(kind) << " at " << x << ", " << y;
                }
            }
        }
        // Keeps a check that never rejects anything from passing: here each shape stands 200
        // pixels, or 5 units, past the left edge and then past the bottom.
        EXPECT_TRUE(outside(s, Affine::trs({-200, 150}, 0, {40, -40}), kWidth, kHeight));
        EXPECT_TRUE(outside(s, Affine::trs({100, 500}, 0, {40, -40}), kWidth, kHeight));
    }
}

}  // namespace
}  // namespace engine::sdl
