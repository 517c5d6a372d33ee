/*
 * Turns rolls of the shared random source into spawns; another order of rolls would give other
 * spawns from the same random state.
 */
#include "battle/spawn_rule.h"

#include "platform/core/random.h"

namespace qb {

namespace {

// A c of 0 or 2 stands. With c = 1, d from 30 to 64 gives 2, and 65 or more gives 0.
int kindFrom(int c, int d, int boss_index) {
    if (c != 1) return c;
    if (d >= 30) return d >= 65 ? 0 : 2;
    return boss_index == 0 ? 0 : 1;
}

engine::Vec3 drawEdgePosition() {
    const int e = engine::Random::range(0, 100);
    const float x = e <= 49 ? kArenaEdgeX : -kArenaEdgeX;
    const float y = engine::Random::range(kArenaFloorLow, kArenaFloorHigh);
    return {x, y, kSpawnDepth};
}

}  // namespace

SpawnDraw drawSpawn(int boss_index) {
    const int c = engine::Random::range(0, 3);
    const int d = engine::Random::range(0, 100);
    SpawnDraw out;
    out.kind = kindFrom(c, d, boss_index);
    out.pos = drawEdgePosition();
    return out;
}

engine::Vec3 drawBossPosition() {
    return drawEdgePosition();
}

}  // namespace qb
