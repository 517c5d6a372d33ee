// A fighter whose last blow was an ordinary one bursts at the bomb skill's rate: three kills in
// ten while the skill is learnt, every one once it is mastered, none without it. An instant kill
// and a boss never burst.
#include <ostream>
#include <string>

#include "battle/events.h"
#include "session/run_skills.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

constexpr int kKills = 2000;

struct Case {
    const char* what;
    int level, mastered;
    bool ordinaryBlow;
    int fewest, most;  // bursts among kKills kills
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

struct KillBursts : RunFixture, ::testing::WithParamInterface<Case> {
    int burstsOf(const EnemyKilled& kill) {
        for (int i = 0; i < kKills; ++i) game->report(kill);
        int n = 0;
        for (auto& child : game->sp_layer().children())
            n += child->tag == "bomb" && !child->destroyed();
        return n;
    }
};

// Of 2000 kills at 30 %, 540 to 660 burst (more than three sigma); at 40 % about 800 would.
INSTANTIATE_TEST_SUITE_P(Kills, KillBursts,
                         ::testing::Values(Case{"learnt", 1, 0, true, 540, 660},
                                           Case{"mastered", 1, 1, true, kKills, kKills},
                                           Case{"not_learnt", 0, 1, true, 0, 0},
                                           Case{"no_ordinary_blow", 1, 1, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_P(KillBursts, AtTheBombSkillsRate) {
    const Case& c = GetParam();
    session.skills[SkillId::Bomb] = c.level;
    session.profile.skill_advance_lv[static_cast<std::size_t>(SkillId::Bomb)] = c.mastered;
    const int bursts = burstsOf(EnemyKilled{false, {0, 0, 0}, c.ordinaryBlow});
    EXPECT_GE(bursts, c.fewest);
    EXPECT_LE(bursts, c.most);
}

}  // namespace
}  // namespace qb::test
