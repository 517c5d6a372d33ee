#include "platform/physics/circle_overlap.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using engine::physics::circlesOverlap;
using engine::physics::discsOf;
using engine::physics::polygonCircleOverlap;
using engine::physics::Reach;
using engine::physics::reachOf;

struct Circle {
    b2CircleShape shape;
    b2Transform at;
};

Circle circle(float radius, b2Vec2 centre, b2Vec2 position, float angle) {
    Circle c;
    c.shape.m_radius = radius;
    c.shape.m_p = centre;
    c.at.Set(position, angle);
    return c;
}

bool box2dSays(const Circle& a, const Circle& b) {
    return b2TestOverlap(&a.shape, 0, &b.shape, 0, a.at, b.at);
}

void expectAlike(const Circle& a, const Circle& b) {
    ASSERT_EQ(circlesOverlap(a.shape, a.at, b.shape, b.at), box2dSays(a, b))
        << "a at (" << a.at.p.x << ", " << a.at.p.y << ") r " << a.shape.m_radius << ", b at ("
        << b.at.p.x << ", " << b.at.p.y << ") r " << b.shape.m_radius;
}

// Pairs anywhere in an arena, near and far, turned or not, large and tiny.
TEST(CircleOverlapTest, AgreesWithBox2dOnScatteredPairs) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-15, 15), offset(-1, 1), radius(0, 12), turn(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        const float angleA = i % 3 ? 0 : turn(random), angleB = i % 5 ? 0 : turn(random);
        const Circle a =
            circle(radius(random) * (i % 7 ? 1 : 1e-6f), {offset(random), offset(random)},
                   {spot(random), spot(random)}, angleA);
        const Circle b = circle(radius(random), {offset(random), offset(random)},
                                {spot(random), spot(random)}, angleB);
        expectAlike(a, b);
    }
}

// Where the answer turns: the last distances at which Box2D still sees an overlap, a few ulps
// either side, in many directions; and centres that coincide or nearly do.
TEST(CircleOverlapTest, AgreesWithBox2dAtTheEdgeAndAtTheCentre) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1), spot(-20, 20);
    const float radii[] = {0.3f, 11.0f / 0.38f, 1e-5f, 4.0f};
    for (int i = 0; i < 400; ++i) {
        b2Vec2 direction(unit(random), unit(random));
        if (direction.Normalize() < 0.1f) continue;
        const float radiusA = 0.3f, radiusB = radii[i % 4];
        const b2Vec2 from(spot(random), spot(random));
        const Circle hero = circle(radiusA, {0, 0.25f}, from, 0);
        float gap = radiusA + radiusB;
        for (int k = -40; k <= 40; ++k) {
            const float d = gap + static_cast<float>(k) * std::abs(gap) * 1e-7f;
            expectAlike(hero, circle(radiusB, {0, 0.25f}, from + d * direction, 0));
        }
        for (float tiny : {0.0f, 1e-9f, FLT_EPSILON, 2 * FLT_EPSILON})
            expectAlike(hero, circle(radiusB, {0, 0.25f}, from + tiny * direction, 0));
    }
}

struct Box {
    b2PolygonShape shape;
    b2Transform at;
};

Box box(b2Vec2 halfSize, b2Vec2 centre, float turn, b2Vec2 position, float angle) {
    Box b;
    b.shape.SetAsBox(halfSize.x, halfSize.y, centre, turn);
    b.at.Set(position, angle);
    return b;
}

// The exact test and the discs' sure answers both agree with Box2D.
void expectAlike(const Box& b, const Circle& c) {
    const bool box2d = b2TestOverlap(&b.shape, 0, &c.shape, 0, b.at, c.at);
    ASSERT_EQ(polygonCircleOverlap(b.shape, b.at, c.shape, c.at), box2d)
        << "box at (" << b.at.p.x << ", " << b.at.p.y << "), circle at (" << c.at.p.x << ", "
        << c.at.p.y << ") r " << c.shape.m_radius;
    const Reach reach = reachOf(discsOf(b.shape, b.at), b2Mul(c.at, c.shape.m_p), c.shape.m_radius);
    if (reach != Reach::Unsure) {
        ASSERT_EQ(reach == Reach::Overlap, box2d) << "the discs";
    }
}

// Fighters' hit boxes against strike circles, and boxes of every size turned every way.
TEST(PolygonCircleOverlapTest, AgreesWithBox2dOnScatteredPairs) {
    std::mt19937 random(13);
    std::uniform_real_distribution<float> spot(-6, 6), offset(-1, 1), size(0.01f, 3), turn(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        const Box b =
            box({size(random), size(random)}, {offset(random), offset(random)},
                i % 2 ? 0 : turn(random), {spot(random), spot(random)}, i % 3 ? 0 : turn(random));
        expectAlike(b, circle(size(random), {offset(random), offset(random)},
                              {spot(random), spot(random)}, i % 5 ? 0 : turn(random)));
    }
}

// Around the edge of the box, inside and outside the margin within which Box2D decides, off
// faces and off corners, in many directions and far from the origin.
TEST(PolygonCircleOverlapTest, AgreesWithBox2dNearTheEdge) {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> unit(-1, 1), spot(-20, 20), turn(-3, 3);
    for (int i = 0; i < 400; ++i) {
        const Box b = box({0.65f, 1.1f}, {0, 0.5f}, i % 2 ? 0 : turn(random),
                          {spot(random), spot(random)}, 0);
        b2Vec2 direction(unit(random), unit(random));
        if (direction.Normalize() < 0.1f) continue;
        // Walk out from the box's centre to find its edge along the direction, then step across.
        const b2Vec2 centre = b2Mul(b.at, b2Vec2(0, 0.5f));
        const float radius = i % 4 ? 0.8f : 1e-4f;
        float inside = 0, outside = 10;
        for (int k = 0; k < 60; ++k) {
            const float mid = (inside + outside) / 2;
            const Circle c = circle(radius, {0, 0}, centre + mid * direction, 0);
            (b2TestOverlap(&b.shape, 0, &c.shape, 0, b.at, c.at) ? inside : outside) = mid;
        }
        for (float step : {0.0f, 1e-6f, 1e-4f, 5e-4f, 1e-3f, 1.5e-3f, 3e-3f, 1e-2f})
            for (float sign : {-1.0f, 1.0f})
                expectAlike(b,
                            circle(radius, {0, 0}, centre + (inside + sign * step) * direction, 0));
    }
}

}  // namespace
