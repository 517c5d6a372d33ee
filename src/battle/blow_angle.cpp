/*
 * Measures the angle from straight up with an arc cosine, then takes the sign from the x order: a
 * target directly right gives -90, directly left 90.
 */
#include "battle/blow_angle.h"

#include <algorithm>
#include <numbers>

namespace qb {

float blowAngle(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float len = d.length();
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp; coinciding
    // points give 0 instead of dividing by zero.
    const float a =
        len > 0 ? std::acos(std::clamp(d.y / len, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>
                : 0.0f;
    return from.x < to.x ? -a : a;
}

}  // namespace qb
