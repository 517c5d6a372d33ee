#pragma once
#include <cmath>
#include <numbers>

#include "platform/core/math.h"

namespace engine::sdl {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. The drawing composes node, bone and
// shape transforms into one of these per shape and maps its points straight to pixels.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // Translate, then rotate (degrees, counter-clockwise), then scale: how a node places its
    // children.
    static Affine trs(Vec2 t, float degrees, Vec2 s) {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    static Affine scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // The map that sends (0,0), (1,0), (0,1) to the three given points.
    static Affine fromBasis(Vec2 origin, Vec2 xAxisEnd, Vec2 yAxisEnd) {
        return {xAxisEnd.x - origin.x,
                xAxisEnd.y - origin.y,
                yAxisEnd.x - origin.x,
                yAxisEnd.y - origin.y,
                origin.x,
                origin.y};
    }

    // Mean length a unit grows by: used for curve detail and text size.
    float scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    // The longest a unit step along either local axis grows to.
    float maxAxisScale() const { return std::sqrt(std::fmax(a * a + b * b, c * c + d * d)); }
    // Length of the image of a unit step along local y.
    float scaleY() const { return std::sqrt(c * c + d * d); }
};

}  // namespace engine::sdl
