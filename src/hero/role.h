#pragma once
#include <string>

#include "battle/actors.h"
#include "platform/core/component.h"

namespace engine {
class StateHasher;
class AnimationPlayer;
class Joystick;
class Node;
class RigidBody2D;
}  // namespace engine

namespace qb {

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
    explicit Role(const Nodes& nodes);

    engine::Joystick* joysk = nullptr;
    engine::AnimationPlayer& sp_efx;
    engine::RigidBody2D& rigid_body;
    engine::AnimationPlayer& efx_nei;
    engine::AnimationPlayer& efx_add_hp;
    engine::Node& efx_wudi;
    engine::Node& fire_layer;
    int act_index = -1;
    bool atk_ing = false;
    bool be_hiting = false;
    float hiting_time = 0;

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
    bool in_dead = false;
    float dead_time = 0;

    void chargeOrRelease();
    // Knock-backs and drags end at the arena's edges.
    void stayInArena();
};

}  // namespace qb
