#pragma once
#include "platform/core/component.h"

namespace engine {
class Node;
}

namespace qb {

struct Session;

// The actor layer: orders the hero and the enemies in depth by their height (lower on the screen
// is nearer), counts the live enemies for the spawn cap, and sweeps the enemies away once after
// each fall of the hero.
class SpLayer : public engine::Component {
public:
    explicit SpLayer(Session& session) : session_(session) {}

    engine::Node* father_layer = nullptr;  // the node whose direct children are the actors

    void fixedUpdate() override;

private:
    Session& session_;
};

}  // namespace qb
