/*
 * Lists game_get_all_level and each skill's level, built on the first call.
 */
#include "session/run_skills.h"

namespace qb {

namespace {
// The id is a template argument, so each skill has its own accessor function.
template <SkillId id>
int& levelOf(RunSkills& s) {
    return s[id];
}
}  // namespace

#define QB_LIST_SKILL_LEVEL(id, name) engine::field<S>(#name, &levelOf<SkillId::id>),

const engine::FieldList<RunSkills>& RunSkills::fields() {
    using S = RunSkills;
    static const engine::FieldList<RunSkills> list(
        {QB_RUN_SKILLS_FIELDS(QB_LIST_FIELD) QB_RUN_SKILLS(QB_LIST_SKILL_LEVEL)});
    return list;
}

#undef QB_LIST_SKILL_LEVEL

}  // namespace qb
