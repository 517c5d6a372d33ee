#pragma once
#include <algorithm>

#include "platform/core/math.h"

namespace qb::arena {

// Where the hero may stand: inside the view at every aspect class (the view is at least 6.4
// units wide), on the floor above its bottom rim, and low enough that its head and the charge
// gauge above it stay clear of the HUD strip. Fighters still come in from x = +-4, outside it.
inline constexpr float kHeroMaxX = 2.8f;
inline constexpr float kHeroMinY = -4.3f, kHeroMaxY = 3.2f;

inline engine::Vec3 keepHeroInside(engine::Vec3 p) {
    return {std::clamp(p.x, -kHeroMaxX, kHeroMaxX), std::clamp(p.y, kHeroMinY, kHeroMaxY), p.z};
}

}  // namespace qb::arena
