#pragma once
#include <vector>

#include "platform/core/field_list.h"
#include "rewards/pending_reward.h"

namespace qb {

// The run state every actor polls: one copy for the process, kept across scene loads and set
// up again by each start-up of the battle scene.
struct RunState {
    int relive_count = 0;
    int game_enemy_num = 0;
    int in_dead_index = 0;
    bool in_dead_state = false;
    bool in_relive_state = false;
    int in_clear_state = 0;
    float counter_clear = 0;
    float game_fire_angle = 0;
    int press_power_max_num = 0;
    float press_power_num = 0;
    int press_power_state = 0;
    std::vector<int> game_skill_list;

    // Actors stand still while the hero is down or the revive offer is open.
    bool frozen() const { return in_relive_state || in_dead_state; }

    static const engine::FieldList<RunState>& fields();
};

// The values of one visit to the battle scene (the controller's own): the current run's level
// and earnings, the timers of the battle loop, the ad bookkeeping.
struct VisitState {
    bool role_wudi_state = false;
    float role_wudi_time = 0;
    float role_delay_wudi_time = 0;
    float role_be_hit_time = 0;
    int gk_type = 0;
    int boss_index = 0;
    PendingReward video_index;
    bool video_success1 = false;
    bool role_in_jq = false;
    float counter_in_jq = 0;
    bool in_game_state = false;
    int game_level = 0;
    int game_need_exp = 0;
    int game_get_exp = 0;
    int game_get_nei = 0;
    int game_get_book = 0;
    int game_help_level = 0;
    int game_enemy_max_num = 0;
    // The camp's start button was pressed and the camp is sliding away: a second press waits.
    bool leaving_camp = false;

    static const engine::FieldList<VisitState>& fields();
};

}  // namespace qb
