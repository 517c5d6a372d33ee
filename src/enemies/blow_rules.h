#pragma once
#include <cstdint>

#include "session/profile.h"
#include "session/run_skills.h"

namespace qb {

// What one accepted blow on an enemy does, by the run's skills and the masteries.
struct BlowOutcome {
    bool instant_kill = false;
    bool critical = false;
    std::int64_t damage = 0;  // 0 for an instant kill, whose health simply goes to 0
};

// Draws from the game's random source in this order: the instant-kill roll (only for a fighter,
// and only with the skill), then, unless it killed, the critical roll (always made).
BlowOutcome resolveBlow(int atk_value, bool is_boss, const RunSkills& skills,
                        const Profile& profile);

// A burn tick: a fifth of the attack (whole-number division), at least 1.
int burnDamage(int role_gong_atk);
// Seconds between burn ticks: 2, or 1 with the burning mastered.
float burnInterval(const Profile& profile);

}  // namespace qb
