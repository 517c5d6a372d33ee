#pragma once
#include "platform/core/field_list.h"
#include "rewards/pending_reward.h"

namespace qb {

// The values of one visit to the battle scene (the controller's own): the current run's level
// and earnings, the timers of the battle loop, the ad bookkeeping. leaving_camp: the camp's start
// button was pressed and the camp is sliding away, so a second press waits. CODED(type, name) is
// a value kept as a number (its storedCode()), which the field list reads and writes.
#define QB_VISIT_STATE_FIELDS(X, CODED) \
    X(bool, role_wudi_state, false)     \
    X(float, role_wudi_time, 0)         \
    X(float, role_delay_wudi_time, 0)   \
    X(float, role_be_hit_time, 0)       \
    X(int, gk_type, 0)                  \
    X(int, boss_index, 0)               \
    CODED(PendingReward, video_index)   \
    X(bool, video_success1, false)      \
    X(bool, role_in_jq, false)          \
    X(float, counter_in_jq, 0)          \
    X(bool, in_game_state, false)       \
    X(int, game_level, 0)               \
    X(int, game_need_exp, 0)            \
    X(int, game_get_exp, 0)             \
    X(int, game_get_nei, 0)             \
    X(int, game_get_book, 0)            \
    X(int, game_help_level, 0)          \
    X(int, game_enemy_max_num, 0)       \
    X(bool, leaving_camp, false)

#define QB_DECLARE_CODED_FIELD(type, name) type name;

struct VisitState {
    QB_VISIT_STATE_FIELDS(QB_DECLARE_FIELD, QB_DECLARE_CODED_FIELD)

    static const engine::FieldList<VisitState>& fields();
};

#undef QB_DECLARE_CODED_FIELD

}  // namespace qb
