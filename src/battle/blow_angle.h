#pragma once
#include "platform/core/math.h"

namespace qb {

// The direction of a blow from `from` at `to`, as the rotation of the up axis that points there:
// the unsigned angle in degrees between the offset and (0, 1, 0), negated when the target lies to
// the right. The depth takes part, as the actors' depth follows their height.
float blowAngle(engine::Vec3 from, engine::Vec3 to);

}  // namespace qb
