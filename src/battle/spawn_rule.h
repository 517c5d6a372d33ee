#pragma once
#include "platform/core/math.h"

namespace qb {

// Where and what the next ordinary enemy is. The arena's edges are x = +-4 (just outside the
// view) and its floor band runs from y = -4.3 to 3.7; spawns stand at depth -1.
struct SpawnDraw {
    int kind = 0;
    engine::Vec3 pos;
};

inline constexpr float kArenaEdgeX = 4.0f;
inline constexpr float kArenaFloorLow = -4.3f, kArenaFloorHigh = 3.7f;
inline constexpr float kSpawnDepth = -1.0f;

// Draws, in this order, the kind roll (0..2), the kind percentage, the side percentage and the
// height. Kind 1 stays away until the first boss of the run has fallen (boss_index 0).
SpawnDraw drawSpawn(int boss_index);

// The side and height of a boss: a side percentage, then the height.
engine::Vec3 drawBossPosition();

}  // namespace qb
