#pragma once

class b2CircleShape;
struct b2Transform;

namespace engine::physics {

// b2TestOverlap for two circles, to the bit and without its GJK set-up: the sight test runs for
// every fighter on every step, against the hero's circle.
bool circlesOverlap(const b2CircleShape& a, const b2Transform& xfA, const b2CircleShape& b,
                    const b2Transform& xfB);

}  // namespace engine::physics
