// The rules of one accepted blow: the instant kill, the critical hit and the boss bonus, with the
// random draws in their order; and the burn tick.
#include "enemies/blow_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/random.h"

namespace qb {
namespace {

// The random source set so that its next percentage rolls come out as `rolls`.
void nextRollsAre(const std::vector<int>& rolls) {
    // Tries seeds from 0 upwards until one produces the wanted rolls. There is no upper limit, so
    // the list must stay short and hold values the range can give: two rolls already take around
    // 10,000 tries on average.
    for (std::uint64_t seed = 0;; ++seed) {
        engine::Random::seed(seed);
        bool match = true;
        for (int r : rolls) match = match && engine::Random::range(0, 100) == r;
        if (!match) continue;
        // The trial used up the rolls, so the matching seed is set again to put them back in front
        // of the caller.
        engine::Random::seed(seed);
        return;
    }
}

// One row sets up the skills, the attack and the coming rolls, then states the whole outcome.
// rollsTaken is checked too, because an extra or missing draw would shift every later random
// result.
struct BlowCase {
    const char* what;
    std::vector<int> rolls;  // the next percentage rolls
    bool boss;
    int second_kill, baoji, boss_double;
    std::vector<int> mastered;  // skill ids
    int atk;
    bool instant_kill, critical;
    long long damage;
    int rollsTaken;
};

// A roll succeeds when it is below the chance, so 9 passes at 10 % and 10 fails. Mastery adds to
// the level's chance: 50 + 30 = 80 % for a critical hit at level 3. Multipliers stack: a mastered
// boss bonus makes 3 into 12 and the critical hit doubles that to 24. An instant kill reports 0
// damage and ends the rolls, while a boss skips that roll altogether.
const BlowCase kCases[] = {
    {"no skill: never critical", {0}, false, 0, 0, 0, {}, 3, false, false, 3, 1},
    {"mastered critical at level 0: 30 %", {29}, false, 0, 0, 0, {2}, 3, false, true, 6, 1},
    {"mastered critical at level 0, roll 30", {30}, false, 0, 0, 0, {2}, 3, false, false, 3, 1},
    {"critical level 1: 10 %", {9}, false, 0, 1, 0, {}, 5, false, true, 10, 1},
    {"critical level 1, roll 10", {10}, false, 0, 1, 0, {}, 5, false, false, 5, 1},
    {"critical level 3: 50 %", {49}, false, 0, 3, 0, {}, 5, false, true, 10, 1},
    {"critical level 3 mastered: 80 %", {79}, false, 0, 3, 0, {2}, 5, false, true, 10, 1},
    {"critical level 3 mastered, roll 80", {80}, false, 0, 3, 0, {2}, 5, false, false, 5, 1},
    {"instant kill: 10 %, no critical roll", {9}, false, 1, 3, 0, {}, 5, true, false, 0, 1},
    {"instant kill missed, then critical", {10, 0}, false, 1, 1, 0, {}, 5, false, true, 10, 2},
    {"mastered instant kill: 20 %", {19}, false, 1, 0, 0, {6}, 5, true, false, 0, 1},
    {"a boss is never killed at once", {0}, true, 1, 0, 0, {}, 5, false, false, 5, 1},
    {"boss bonus doubles", {99}, true, 0, 0, 1, {}, 3, false, false, 6, 1},
    {"boss bonus mastered, critical: 3 -> 24", {0}, true, 0, 1, 1, {7}, 3, false, true, 24, 1},
    {"the boss bonus leaves fighters alone", {99}, false, 0, 0, 1, {}, 3, false, false, 3, 1},
    {"no attack still lands", {99}, false, 0, 0, 0, {}, 0, false, false, 0, 1},
};

TEST(BlowRules, EachBlowRollsInOrderAndStacksItsMultipliers) {
    for (const BlowCase& c : kCases) {
        SCOPED_TRACE(c.what);
        RunSkills skills;
        skills[SkillId::SecondKill] = c.second_kill;
        skills[SkillId::Baoji] = c.baoji;
        skills[SkillId::BossDouble] = c.boss_double;
        Profile profile;
        // Mastery is stored in the profile by skill id, apart from the level gained in the run, so
        // a skill can be mastered while its run level is 0.
        for (int id : c.mastered) profile.skill_advance_lv[static_cast<std::size_t>(id)] = 1;
        nextRollsAre(c.rolls);
        // Saved once the rolls are lined up, so that the same sequence can be replayed below.
        const engine::Random::State before = engine::Random::state();
        const BlowOutcome out = resolveBlow(c.atk, c.boss, skills, profile);
        EXPECT_EQ(out.instant_kill, c.instant_kill);
        EXPECT_EQ(out.critical, c.critical);
        EXPECT_EQ(out.damage, c.damage);
        const engine::Random::State after = engine::Random::state();
        // Rewinds and draws exactly rollsTaken times. The two states match only if the blow used
        // that many draws.
        engine::Random::restore(before);
        for (int i = 0; i < c.rollsTaken; ++i) engine::Random::range(0, 100);
        EXPECT_EQ(engine::Random::state(), after) << "rolls taken";
    }
}

TEST(BlowRules, ATickBurnsAFifthOfTheAttackAtLeastOne) {
    // The division drops the fraction and the result is raised to at least 1: 4 / 5 gives 0 and
    // burns 1, while 12 / 5 gives 2.
    const struct { int atk, damage; } ticks[] = {{0, 1}, {4, 1}, {5, 1}, {12, 2}, {100, 20}};
    for (const auto& t : ticks) EXPECT_EQ(burnDamage(t.atk), t.damage) << t.atk;
    Profile profile;
    EXPECT_EQ(burnInterval(profile), 2.0f);
    profile.skill_advance_lv[static_cast<std::size_t>(SkillId::Burn)] = 1;
    EXPECT_EQ(burnInterval(profile), 1.0f);
}

}  // namespace
}  // namespace qb
