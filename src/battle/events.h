#pragma once
#include "platform/core/math.h"

namespace engine {
class Node;
}

namespace qb {

// What the actors tell the battle (Game::report). The data lives only for the call.

// An enemy's dying pause is over: the kill is paid out where it stood.
struct EnemyKilled {
    bool is_boss = false;
    engine::Vec3 at;
    bool can_bomb = false;  // its last accepted hit was an ordinary one on a fighter
};

// The hero accepted a blow (the shield and the hit stun let it through).
struct HeroHit {
    engine::Node& hero;
};

// The hero's fall is over: the run ends.
struct HeroFell {};

}  // namespace qb
