#pragma once
#include <cmath>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/shape.h"

namespace qb::sprites {

// Draws a sprite meant to be shown at a given aspect (width / height). Coordinates are in height
// units: y from -0.5 to 0.5, x from -aspect/2 to aspect/2, so a disc stays round and a border keeps
// its thickness once the sprite is stretched over its image. Round things are polygons, which
// stretch exactly.
class Pen {
public:
    explicit Pen(float aspect = 1) : aspect_(aspect) {}

    float halfWidth() const { return aspect_ * 0.5f; }

    // Filled polygon, convex or star-shaped about its first point; with `to` set, a vertical
    // gradient from `color` at the top to `to` at the bottom.
    Pen& poly(std::vector<engine::Vec2> points, engine::Color color);
    Pen& polyGradient(std::vector<engine::Vec2> points, engine::Color top, engine::Color bottom);
    Pen& rect(engine::Vec2 center, engine::Vec2 size, engine::Color color);
    // A vertical gradient from `top` to `bottom` (flat when they match).
    Pen& rect(engine::Vec2 center, engine::Vec2 size, engine::Color top, engine::Color bottom);
    Pen& roundRect(engine::Vec2 center, engine::Vec2 size, float radius, engine::Color top,
                   engine::Color bottom);
    Pen& disc(engine::Vec2 center, float radius, engine::Color color);
    Pen& ellipse(engine::Vec2 center, engine::Vec2 radii, engine::Color color);
    // Radial gradient from `inner` at the centre to `outer` at the rim.
    Pen& glow(engine::Vec2 center, engine::Vec2 radii, engine::Color inner, engine::Color outer);
    // A band between radius - thickness / 2 and radius + thickness / 2, from `fromDeg` to `toDeg`
    // (counter-clockwise from +x).
    Pen& arc(engine::Vec2 center, float radius, float thickness, float fromDeg, float toDeg,
             engine::Color color);
    Pen& line(engine::Vec2 from, engine::Vec2 to, float thickness, engine::Color color);
    // A star (spikes > 2) or a regular polygon when inner == outer.
    Pen& star(engine::Vec2 center, float outer, float inner, int spikes, float rotationDeg,
              engine::Color color);
    // A star-shaped outline given by radius(angle): `samples` points around `center`.
    template <class RadiusFn>
    Pen& radial(engine::Vec2 center, int samples, RadiusFn radius, engine::Color top,
                engine::Color bottom);

    engine::Sprite take() { return std::move(sprite_); }

private:
    engine::Vec2 toUnit(engine::Vec2 p) const { return {p.x / aspect_, p.y}; }
    Pen& addPolygon(std::vector<engine::Vec2> points, engine::Color top, engine::Color bottom,
                    bool gradient);

    float aspect_;
    engine::Sprite sprite_;
};

// Points of a rounded rectangle, counter-clockwise, in the pen's height units.
std::vector<engine::Vec2> roundRectPoints(engine::Vec2 center, engine::Vec2 size, float radius);

template <class RadiusFn>
Pen& Pen::radial(engine::Vec2 center, int samples, RadiusFn radius, engine::Color top,
                 engine::Color bottom) {
    std::vector<engine::Vec2> pts{center};
    for (int i = 0; i <= samples; ++i) {
        const float a = 6.2831853f * static_cast<float>(i % samples) / static_cast<float>(samples);
        const float r = radius(a);
        pts.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
    }
    return polyGradient(std::move(pts), top, bottom);
}

}  // namespace qb::sprites

namespace qb::sprites {

// `a` moved towards `b` by t (0..1), alpha included.
inline engine::Color blend(engine::Color a, engine::Color b, float t) {
    auto mixByte = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {mixByte(a.r, b.r), mixByte(a.g, b.g), mixByte(a.b, b.b), mixByte(a.a, b.a)};
}

}  // namespace qb::sprites
