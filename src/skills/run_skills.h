#pragma once
#include <array>
#include <cstddef>

#include "platform/core/field_list.h"

namespace qb {

// The nine run skills, in the order of their ids (offer entries and masteries use the same ids).
enum class SkillId : std::size_t {
    FireBullet,  // level_fire_bullet: fire bullets per burst of charging
    FireWall,    // level_fire_wall: fire orbs circling the hero
    Baoji,       // level_baoji: critical hits
    Bomb,        // level_bomb: bursting enemies
    Wudi,        // level_wudi: the periodic shield
    Burn,        // level_burn: burning
    SecondKill,  // level_second_kill: instant kills
    BossDouble,  // level_boss_double: extra damage to bosses
    Gong,        // level_gong: the attack bonus
};
inline constexpr std::size_t kSkillCount = 9;

// The highest run level of skills 0 ... 7; skill 8 (the attack bonus) has none.
inline constexpr std::array<int, kSkillCount - 1> kMaxRunLevel{3, 3, 3, 1, 1, 1, 1, 1};
inline constexpr int maxRunLevel(SkillId id) {
    return kMaxRunLevel[static_cast<std::size_t>(id)];
}

// The run's skill levels and the number of choices made; all 0 at the start of every run.
struct RunSkills {
    int game_get_all_level = 0;
    std::array<int, kSkillCount> level{};

    int& operator[](SkillId id) { return level[static_cast<std::size_t>(id)]; }
    int operator[](SkillId id) const { return level[static_cast<std::size_t>(id)]; }

    // Published as "Game.level_fire_wall" and so on, under the names the game's tables use.
    static const engine::FieldList<RunSkills>& fields();
};

}  // namespace qb
