#pragma once
#include "platform/core/math.h"

namespace engine {
class Node;
}

namespace qb {

// Places the fire skills' clones on the actor layer: fire bullets shot from the hero in random
// directions, and the explosions of bursting enemies.
class FireSpawner {
public:
    struct Nodes {
        engine::Node& sp_role;
        engine::Node& sp_layer;
    };

    explicit FireSpawner(Nodes nodes) : n_(nodes) {}

    void addBullet(int type);
    void addbomb(engine::Vec3 pos);

private:
    Nodes n_;
};

}  // namespace qb
