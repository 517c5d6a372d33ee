#include "platform/physics/circle_overlap.h"

#include <box2d/box2d.h>

namespace engine::physics {

// Step for step what b2Distance does with two one-point proxies: its search stops on the first
// vertex, so the distance is the one between the centres as the transforms place them, and the
// radii come off as it takes them off.
bool circlesOverlap(const b2CircleShape& a, const b2Transform& xfA, const b2CircleShape& b,
                    const b2Transform& xfB) {
    const float distance = b2Distance(b2Mul(xfA, a.m_p), b2Mul(xfB, b.m_p));
    const float radii = a.m_radius + b.m_radius;
    if (!(distance > radii && distance > b2_epsilon)) return true;
    return distance - radii < 10.0f * b2_epsilon;
}

}  // namespace engine::physics
