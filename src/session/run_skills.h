#pragma once
#include <array>
#include <cstddef>

#include "platform/core/field_list.h"

namespace qb {

// The nine run skills, in the order of their ids (offer entries and masteries use the same ids),
// each with the name its level is published under ("Game.level_fire_wall"), as the game's tables
// name it:
//   FireBullet  fire bullets per burst of charging     Wudi        the periodic shield
//   FireWall    fire orbs circling the hero            Burn        burning
//   Baoji       critical hits                          SecondKill  instant kills
//   Bomb        bursting enemies                       BossDouble  extra damage to bosses
//   Gong        the attack bonus
#define QB_RUN_SKILLS(X)             \
    X(FireBullet, level_fire_bullet) \
    X(FireWall, level_fire_wall)     \
    X(Baoji, level_baoji)            \
    X(Bomb, level_bomb)              \
    X(Wudi, level_wudi)              \
    X(Burn, level_burn)              \
    X(SecondKill, level_second_kill) \
    X(BossDouble, level_boss_double) \
    X(Gong, level_gong)

#define QB_SKILL_ID(id, name) id,
enum class SkillId : std::size_t { QB_RUN_SKILLS(QB_SKILL_ID) };
#undef QB_SKILL_ID
#define QB_COUNT_SKILL(id, name) +1
inline constexpr std::size_t kSkillCount = 0 QB_RUN_SKILLS(QB_COUNT_SKILL);
#undef QB_COUNT_SKILL

// The highest run level of skills 0 ... 7; skill 8 (the attack bonus) has none.
inline constexpr std::array<int, kSkillCount - 1> kMaxRunLevel{3, 3, 3, 1, 1, 1, 1, 1};
inline constexpr int maxRunLevel(SkillId id) {
    return kMaxRunLevel[static_cast<std::size_t>(id)];
}

// The number of choices made, then a level per skill of QB_RUN_SKILLS, all 0 at the start of
// every run.
#define QB_RUN_SKILLS_FIELDS(X) X(int, game_get_all_level, 0)

struct RunSkills {
    QB_RUN_SKILLS_FIELDS(QB_DECLARE_FIELD)
    std::array<int, kSkillCount> level{};

    int& operator[](SkillId id) { return level[static_cast<std::size_t>(id)]; }
    int operator[](SkillId id) const { return level[static_cast<std::size_t>(id)]; }

    static const engine::FieldList<RunSkills>& fields();
};

}  // namespace qb
