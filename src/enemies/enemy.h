#pragma once
#include <string>

#include "battle/actors.h"
#include "platform/core/component.h"

namespace engine {
class StateHasher;
class AnimationPlayer;
class Node;
class RigidBody2D;
}  // namespace engine

namespace qb {

struct Session;

// Every hostile actor: rank-and-file fighters and bosses share this class and differ by
// `enemy_index` and `is_boss`.
class Enemy : public engine::Component, public FighterActor, public BlowTarget {
public:
    // The fighter's own pieces, which its template makes before the enemy.
    struct Nodes {
        engine::AnimationPlayer& sp_efx;
        engine::RigidBody2D& rigid_body;
        engine::Node& efx_fire;  // the flame of a burning fighter
    };
    Enemy(Session& session, const Nodes& nodes)
        : sp_efx(nodes.sp_efx),
          rigid_body(nodes.rigid_body),
          efx_fire(nodes.efx_fire),
          session_(session) {}

    engine::AnimationPlayer& sp_efx;
    engine::RigidBody2D& rigid_body;
    engine::Node& efx_fire;
    int enemy_index = 0;
    int act_index = -1;
    float sp_angle = 0;
    bool can_atk = false;
    bool atk_ing = false;
    bool is_atk_role = false;
    bool in_watch_wide = false;
    float atk_delay = 0;
    bool be_hiting = false;
    float hiting_time = 0;
    bool skilling = false;
    bool in_qun_zhong = true;
    bool is_boss = false;
    float enemy_hp = 0;
    float enemy_max_hp = 0;

    void awake() override;  // creation, inside the clone
    void start() override;  // first enable
    void fixedUpdate() override;
    void addState(engine::StateHasher& h) const override;
    void showHitFlash() const;

    void initEnemy(bool is_left);
    void enemyAct(int index);
    void OnAnimationEvent(const std::string& type, const std::string& animation);
    void joinFight(bool boss) override;
    void beAttack(float atk_angle, int atk_value, float t_bs) override;
    // Sets the enemy alight for the rest of its life; a burning one stays as it is.
    void enemyInFire();
    // Fires projectiles of `type` 0, 11 or 12 (enemy_weapons.cpp); other types fire nothing.
    void addBulletEnemy(int type);
    void addGong_enemy();

private:
    bool in_dead = false;
    float dead_time = 0;
    bool in_fire = false;
    float fire_time = 0;
    bool is_can_bomb = false;
    float counter_bullet = 0;
    float enemy_scale = 0.38f;

    void behave();
    void pursue(engine::Node& hero);
    void pushTowardsHero();
    // A boss within `range` casts every `interval` seconds; `weapon` 10 is the energy wave,
    // anything else the projectile type.
    void castWhenClose(float dist, float range, float interval, int weapon);
    void shootWhenClose(float dist);
    void payout();
    void stepBurning();
    void burnTick();
    // The hit effect, the stun, the push and the flame of an accepted blow.
    void reel(float atk_angle);
    void refreshBossBar() const;

    Session& session_;
};

}  // namespace qb
