/*
 * Works out what a blow or a burn tick does from the run's skill levels and the profile's
 * masteries. resolveBlow rolls for an instant kill first and falls through to the critical and
 * boss multipliers; nothing here changes the enemy.
 */
#include "enemies/blow_rules.h"

#include <algorithm>
#include <array>

#include "platform/core/random.h"

namespace qb {

namespace {

constexpr std::array<int, 4> kCriticalChance{0, 10, 30, 50};  // by critical level, percent
constexpr int kMasteredCriticalBonus = 30;
constexpr int kInstantKillChance = 10, kMasteredInstantKillChance = 20;

bool mastered(const Profile& p, SkillId id) {
    return p.skill_advance_lv[static_cast<std::size_t>(id)] == 1;
}

bool roll(int chancePercent) {
    return engine::Random::range(0, 100) < chancePercent;
}

// Clamping keeps the table index valid. Mastery adds its bonus even at level 0, so the chance runs
// from 0 to 50 + 30 = 80.
int criticalChance(const RunSkills& skills, const Profile& p) {
    const int level = std::clamp(skills[SkillId::Baoji], 0, maxRunLevel(SkillId::Baoji));
    return kCriticalChance[static_cast<std::size_t>(level)] +
           (mastered(p, SkillId::Baoji) ? kMasteredCriticalBonus : 0);
}

}  // namespace

BlowOutcome resolveBlow(int atk_value, bool is_boss, const RunSkills& skills, const Profile& p) {
    BlowOutcome out;
    if (!is_boss && skills[SkillId::SecondKill] >= 1) {
        const int chance =
            mastered(p, SkillId::SecondKill) ? kMasteredInstantKillChance : kInstantKillChance;
        if (roll(chance)) {
            out.instant_kill = true;
            return out;
        }
    }
    out.critical = roll(criticalChance(skills, p));
    // Widened before multiplying so doubling cannot overflow int. Attack 10, critical, on a boss
    // with BossDouble mastered: 10 × 2 × 4 = 80.
    out.damage = static_cast<std::int64_t>(atk_value) * (out.critical ? 2 : 1);
    if (is_boss && skills[SkillId::BossDouble] >= 1)
        out.damage *= mastered(p, SkillId::BossDouble) ? 4 : 2;
    return out;
}

int burnDamage(int role_gong_atk) {
    // Covers zero and negative attack too; 14 gives 2.
    return role_gong_atk > 4 ? role_gong_atk / 5 : 1;
}

float burnInterval(const Profile& p) {
    return mastered(p, SkillId::Burn) ? 1.0f : 2.0f;
}

}  // namespace qb
