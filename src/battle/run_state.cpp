/*
 * Builds one table per state struct that pairs field names with access to the fields. Each table
 * is a local static, made on the first call and shared by later ones. A member added to either
 * struct stays out of its table until it gets an entry here.
 */
#include "battle/run_state.h"

namespace qb {

const engine::FieldList<RunState>& RunState::fields() {
    using S = RunState;
    static const engine::FieldList<RunState> list({
        QB_FIELD(S, relive_count),
        QB_FIELD(S, game_enemy_num),
        QB_FIELD(S, in_dead_index),
        QB_FIELD(S, in_dead_state),
        QB_FIELD(S, in_relive_state),
        QB_FIELD(S, in_clear_state),
        QB_FIELD(S, counter_clear),
        QB_FIELD(S, game_fire_angle),
        QB_FIELD(S, press_power_max_num),
        QB_FIELD(S, press_power_num),
        QB_FIELD(S, press_power_state),
        QB_FIELD(S, game_skill_list),
    });
    return list;
}

const engine::FieldList<VisitState>& VisitState::fields() {
    using S = VisitState;
    // video_index is not a plain int, so its entry goes through storedCode(), which returns a
    // reference and so serves for writing as well as reading. The plus sign turns the lambda into
    // an ordinary function pointer.
    static const engine::FieldList<VisitState> list({
        QB_FIELD(S, role_wudi_state),
        QB_FIELD(S, role_wudi_time),
        QB_FIELD(S, role_delay_wudi_time),
        QB_FIELD(S, role_be_hit_time),
        QB_FIELD(S, gk_type),
        QB_FIELD(S, boss_index),
        engine::field<S>(
            "video_index", +[](S& s) -> int& { return s.video_index.storedCode(); }),
        QB_FIELD(S, video_success1),
        QB_FIELD(S, role_in_jq),
        QB_FIELD(S, counter_in_jq),
        QB_FIELD(S, in_game_state),
        QB_FIELD(S, game_level),
        QB_FIELD(S, game_need_exp),
        QB_FIELD(S, game_get_exp),
        QB_FIELD(S, game_get_nei),
        QB_FIELD(S, game_get_book),
        QB_FIELD(S, game_help_level),
        QB_FIELD(S, game_enemy_max_num),
        QB_FIELD(S, leaving_camp),
    });
    return list;
}

}  // namespace qb
