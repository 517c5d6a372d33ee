/*
 * Builds the list that reaches the run's skill levels by name, next to the count of choices made.
 */
#include "skills/run_skills.h"

namespace qb {

namespace {
// The levels share one array and have no members for QB_FIELD to name. With the id as a template
// argument each skill gets a plain function of its own: the one for level_fire_wall returns
// level[1].
template <SkillId id>
int& levelOf(RunSkills& s) {
    return s[id];
}
}  // namespace

const engine::FieldList<RunSkills>& RunSkills::fields() {
    using engine::field;
    using S = RunSkills;
    static const engine::FieldList<RunSkills> list({
        QB_FIELD(S, game_get_all_level),
        field<S>("level_fire_bullet", &levelOf<SkillId::FireBullet>),
        field<S>("level_fire_wall", &levelOf<SkillId::FireWall>),
        field<S>("level_baoji", &levelOf<SkillId::Baoji>),
        field<S>("level_bomb", &levelOf<SkillId::Bomb>),
        field<S>("level_wudi", &levelOf<SkillId::Wudi>),
        field<S>("level_burn", &levelOf<SkillId::Burn>),
        field<S>("level_second_kill", &levelOf<SkillId::SecondKill>),
        field<S>("level_boss_double", &levelOf<SkillId::BossDouble>),
        field<S>("level_gong", &levelOf<SkillId::Gong>),
    });
    return list;
}

}  // namespace qb
