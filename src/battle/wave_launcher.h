#pragma once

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

    explicit WaveLauncher(Nodes nodes) : n_(nodes) {}

    void addGong();

private:
    Nodes n_;
};

}  // namespace qb
