#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {
class AnimationPlayer;
class Node;
class RigidBody2D;
}  // namespace engine

namespace qb {

// Every hostile actor: rank-and-file fighters and bosses share this class and differ by
// `enemy_index` and `is_boss`.
class Enemy : public engine::Component {
public:
    engine::AnimationPlayer* sp_efx = nullptr;
    engine::RigidBody2D* rigid_body = nullptr;
    engine::Node* efx_fire = nullptr;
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

    void beAttack(float atk_angle, int atk_value, float t_bs);
};

}  // namespace qb
