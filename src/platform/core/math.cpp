/*
 * Converts between 2D directions and angles in degrees; the trigonometry itself runs in radians.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <numbers>

namespace engine {

float angleBetween(Vec2 a, Vec2 b) {
    const float la = a.length(), lb = b.length();
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 180.0f / std::numbers::pi_v<float>;
}

Vec2 upRotated(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace engine
