/*
 * Turns drawing calls given in height units into the shapes of one sprite. The outline builders
 * work out their points and pass them to addPolygon, while glow adds an ellipse directly; both
 * divide x by the aspect and append to sprite_. The order of calls is therefore the order of the
 * layers, background first. The drawing calls return the pen so that they can be chained, and
 * take() comes last because it moves the sprite out.
 */
#include "content/sprites_pen.h"

#include <algorithm>
#include <cmath>

namespace qb::sprites {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kDegToRad = kPi / 180.0f;

engine::Vec2 onCircle(engine::Vec2 c, float r, float deg) {
    return {c.x + r * std::cos(deg * kDegToRad), c.y + r * std::sin(deg * kDegToRad)};
}
}  // namespace

std::vector<engine::Vec2> roundRectPoints(engine::Vec2 center, engine::Vec2 size, float radius) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // The radius stops at half the shorter side, or the corner centres would cross over. Sizes
    // must not be negative, since clamp needs its upper bound to be at least 0.
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    // Corner centres run bottom right, top right, top left, bottom left, to match the start angles
    // -90, 0, 90 and 180 below. Each corner gives 7 points, 28 in all, which coincide per corner
    // when the radius is 0.
    const engine::Vec2 corners[4] = {{center.x + hx - r, center.y - hy + r},
                                     {center.x + hx - r, center.y + hy - r},
                                     {center.x - hx + r, center.y + hy - r},
                                     {center.x - hx + r, center.y - hy + r}};
    constexpr int kSteps = 6;
    std::vector<engine::Vec2> pts;
    for (int c = 0; c < 4; ++c) {
        const float start = -90.0f + 90.0f * static_cast<float>(c);
        for (int s = 0; s <= kSteps; ++s)
            pts.push_back(onCircle(corners[c], r, start + 90.0f * static_cast<float>(s) / kSteps));
    }
    return pts;
}

Pen& Pen::addPolygon(std::vector<engine::Vec2> points, engine::Color top, engine::Color bottom,
                     bool gradient) {
    engine::Shape s;
    s.kind = engine::Shape::Kind::Polygon;
    // The one place where polygon points are scaled, so callers must pass unscaled ones: on a 2.6
    // pen, x = 1.3 becomes 0.5.
    for (auto& p : points) p = toUnit(p);
    s.points = std::move(points);
    s.color = top;
    s.color2 = gradient ? bottom : top;
    s.gradient = gradient;
    sprite_.shapes.push_back(std::move(s));
    return *this;
}

Pen& Pen::poly(std::vector<engine::Vec2> points, engine::Color color) {
    return addPolygon(std::move(points), color, color, false);
}

Pen& Pen::polyGradient(std::vector<engine::Vec2> points, engine::Color top, engine::Color bottom) {
    return addPolygon(std::move(points), top, bottom, true);
}

Pen& Pen::rect(engine::Vec2 c, engine::Vec2 size, engine::Color color) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    return poly(
        {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}},
        color);
}

Pen& Pen::rect(engine::Vec2 c, engine::Vec2 size, engine::Color top, engine::Color bottom) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    return addPolygon(
        {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}},
        top, bottom, !(top == bottom));
}

Pen& Pen::roundRect(engine::Vec2 center, engine::Vec2 size, float radius, engine::Color top,
                    engine::Color bottom) {
    return addPolygon(roundRectPoints(center, size, radius), top, bottom, !(top == bottom));
}

Pen& Pen::disc(engine::Vec2 center, float radius, engine::Color color) {
    return ellipse(center, {radius, radius}, color);
}

Pen& Pen::ellipse(engine::Vec2 center, engine::Vec2 radii, engine::Color color) {
    constexpr int kSegments = 40;
    std::vector<engine::Vec2> pts;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kSegments * kDegToRad;
        pts.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
    }
    return poly(std::move(pts), color);
}

Pen& Pen::glow(engine::Vec2 center, engine::Vec2 radii, engine::Color inner, engine::Color outer) {
    engine::Shape s;
    s.kind = engine::Shape::Kind::Ellipse;
    s.center = toUnit(center);
    // The shape takes full extents, so the radii are doubled. On a 4 : 1 pen, radii of 2 and 0.5
    // give a size of 1 by 1, the whole image.
    s.size = {radii.x * 2 / aspect_, radii.y * 2};
    s.color = inner;
    s.color2 = outer;
    s.gradient = true;
    sprite_.shapes.push_back(std::move(s));
    return *this;
}

Pen& Pen::arc(engine::Vec2 center, float radius, float thickness, float fromDeg, float toDeg,
              engine::Color color) {
    const float span = toDeg - fromDeg;
    // One quad per 10 degrees, at least two: a full circle takes 36, a span of 44 takes 4 of 11
    // degrees. A band is not star-shaped as a whole, so it is built from convex pieces that share
    // their end edges.
    const int steps = std::max(2, static_cast<int>(std::abs(span) / 10.0f));
    const float rIn = radius - thickness * 0.5f, rOut = radius + thickness * 0.5f;
    for (int i = 0; i < steps; ++i) {
        const float a0 = fromDeg + span * static_cast<float>(i) / steps;
        const float a1 = fromDeg + span * static_cast<float>(i + 1) / steps;
        poly({onCircle(center, rIn, a0), onCircle(center, rOut, a0), onCircle(center, rOut, a1),
              onCircle(center, rIn, a1)},
             color);
    }
    return *this;
}

Pen& Pen::line(engine::Vec2 from, engine::Vec2 to, float thickness, engine::Color color) {
    const engine::Vec2 d = to - from;
    const float len = d.length();
    // Equal end points add no shape; going on would divide by zero.
    if (len <= 0) return *this;
    const engine::Vec2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
    return poly({from + n, from - n, to - n, to + n}, color);
}

Pen& Pen::star(engine::Vec2 center, float outer, float inner, int spikes, float rotationDeg,
               engine::Color color) {
    std::vector<engine::Vec2> pts{center};
    const int n = spikes * 2;
    for (int i = 0; i <= n; ++i) {
        // Even steps lie on the outer radius, odd ones on the inner. The added 90 degrees points
        // the first spike straight up at rotation 0, and i % n repeats it at the end to close the
        // outline. spikes must be at least 1, because n is a divisor.
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(
            onCircle(center, r, rotationDeg + 90.0f + 360.0f * static_cast<float>(i % n) / n));
    }
    return poly(std::move(pts), color);
}

}  // namespace qb::sprites
