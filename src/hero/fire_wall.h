#pragma once
#include <array>

#include "battle/actors.h"
#include "platform/core/component.h"

namespace engine {
class StateHasher;
class Node;
}  // namespace engine

namespace qb {

struct Session;

// One orb of the fire wall: keeps its art upright while the holder turns, and strikes each enemy
// again every time it enters that enemy's hit box anew.
class Fire : public engine::Component {
public:
    explicit Fire(Session& session) : session_(session) {}

    void fixedUpdate() override;
    void onTriggerEnter(engine::TriggerArea& other) override;

private:
    Session& session_;
};

// The fire-wall holder on the hero: turns 3 degrees a fixed step, carrying its three orbs round.
class FireLayer : public engine::Component, public FireWallActor {
public:
    explicit FireLayer(Session& session) : session_(session) {}

    std::array<engine::Node*, 3> efx_fire{};

    void start() override;
    void fixedUpdate() override;
    void refrushFireWall() override;
    void addState(engine::StateHasher& h) const override;

private:
    float fire_angle = 0;

    Session& session_;
};

}  // namespace qb
