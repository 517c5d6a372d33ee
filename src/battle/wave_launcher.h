#pragma once
#include "session/profile.h"

namespace engine {
class Node;
}

namespace qb {

// Releases the hero's energy wave: a clone centred on the hero, sized by the trained wave value.
class WaveLauncher {
public:
    struct Nodes {
        engine::Node& sp_role;
        engine::Node& sp_layer;
    };

    WaveLauncher(Nodes nodes, const Profile& profile) : n_(nodes), profile_(profile) {}

    void addGong();

private:
    Nodes n_;
    const Profile& profile_;
};

}  // namespace qb
