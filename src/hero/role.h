#pragma once
#include <string>

#include "battle/actors.h"
#include "platform/core/component.h"
#include "platform/core/field_list.h"

namespace engine {
class StateHasher;
class AnimationPlayer;
class Joystick;
class Node;
class RigidBody2D;
}  // namespace engine

namespace qb {

struct Session;

// The hero's state the driver reads and writes as "Role.FIELD", each field once: X(type, name,
// initial). The hidden ones are the hero's own; only the driver's registry sees them.
#define QB_ROLE_FIELDS(X)     \
    X(int, act_index, -1)     \
    X(bool, atk_ing, false)   \
    X(bool, be_hiting, false) \
    X(float, hiting_time, 0)
#define QB_ROLE_HIDDEN_FIELDS(X) \
    X(bool, in_dead, false)      \
    X(float, dead_time, 0)

// The hero: joystick to movement, charge and attack; hits, hit stun, shield and healing.
class Role : public engine::Component, public HeroActor {
public:
    // The hero's own pieces, which its template makes before the role.
    struct Nodes {
        engine::AnimationPlayer& sp_efx;
        engine::RigidBody2D& rigid_body;
        engine::AnimationPlayer& efx_nei;
        engine::AnimationPlayer& efx_add_hp;
        engine::Node& efx_wudi;
        engine::Node& fire_layer;  // holds the fire wall's orbs
    };
    Role(Session& session, const Nodes& nodes);

    engine::Joystick* joysk = nullptr;
    engine::AnimationPlayer& sp_efx;
    engine::RigidBody2D& rigid_body;
    engine::AnimationPlayer& efx_nei;
    engine::AnimationPlayer& efx_add_hp;
    engine::Node& efx_wudi;
    engine::Node& fire_layer;
    QB_ROLE_FIELDS(QB_DECLARE_FIELD)

    void start() override;
    void fixedUpdate() override;
    void addState(engine::StateHasher& h) const override;
    void initRole() override;
    void dealATK();
    void beAttack(float atk_angle);
    void addRoleHp() override;
    void turnLeft(bool is_left) override;
    FireWallActor* fireWall() override;
    void OnAnimationEvent(const std::string& type, const std::string& animation);

private:
    friend void registerRoleFields();
    QB_ROLE_HIDDEN_FIELDS(QB_DECLARE_FIELD)

    void chargeOrRelease();
    // Knock-backs and drags end at the arena's edges.
    void stayInArena();

    Session& session_;
};

}  // namespace qb
