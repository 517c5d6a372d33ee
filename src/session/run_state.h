#pragma once
#include <vector>

#include "platform/core/field_list.h"

namespace qb {

// The run state every actor polls: kept by the session across scene loads and set up again by
// each start-up of the battle scene.
#define QB_RUN_STATE_FIELDS(X)      \
    X(int, relive_count, 0)         \
    X(int, game_enemy_num, 0)       \
    X(int, in_dead_index, 0)        \
    X(bool, in_dead_state, false)   \
    X(bool, in_relive_state, false) \
    X(int, in_clear_state, 0)       \
    X(float, counter_clear, 0)      \
    X(float, game_fire_angle, 0)    \
    X(int, press_power_max_num, 0)  \
    X(float, press_power_num, 0)    \
    X(int, press_power_state, 0)    \
    X(std::vector<int>, game_skill_list, {})

struct RunState {
    QB_RUN_STATE_FIELDS(QB_DECLARE_FIELD)

    // Actors stand still while the hero is down or the revive offer is open.
    bool frozen() const { return in_relive_state || in_dead_state; }

    static const engine::FieldList<RunState>& fields();
};

}  // namespace qb
