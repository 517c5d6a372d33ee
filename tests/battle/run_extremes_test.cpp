// Run values at the ends of their range, as only a script or a hand-edited save can make them:
// counters saturate, loops stay bounded and the trained values stay within what training gives.
#include <climits>

#include "battle/events.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct RunExtremes : RunFixture {
    int onField(const char* tag) {
        int n = 0;
        for (auto& child : game->sp_layer().children())
            n += child->tag == tag && !child->destroyed();
        return n;
    }
};

TEST_F(RunExtremes, LevelAndPayoutCountersSaturate) {
    game->visit.game_level = INT_MAX;
    game->visit.game_help_level = INT_MAX;
    game->visit.game_get_exp = INT_MAX;
    game->visit.game_get_book = INT_MAX;
    game->visit.boss_index = INT_MAX;
    game->report(EnemyKilled{true, {0, 0, 0}, false});
    EXPECT_EQ(game->visit.game_get_exp, INT_MAX);
    EXPECT_EQ(game->visit.game_get_book, INT_MAX);
    EXPECT_EQ(game->visit.boss_index, 0) << "the boss order wraps";
    frames(60);  // the clear pause, then the next level
    EXPECT_EQ(game->visit.game_level, INT_MAX);
    EXPECT_EQ(game->visit.game_help_level, INT_MAX);
}

TEST_F(RunExtremes, AVolleyShootsNoMoreThanTheSkillsHighestLevel) {
    session.skills[SkillId::FireBullet] = INT_MAX;
    game->visit.role_in_jq = true;
    for (int i = 0; i < 51; ++i) game->fixedUpdate();
    EXPECT_EQ(onField("bullet"), 3);
}

TEST_F(RunExtremes, TheWaveGrowsNoFurtherThanTrainingCanTakeIt) {
    const struct {
        int stored;
        float scale;
    } cases[] = {{0, 2}, {49, 3.96f}, {1'000'000, 3.96f}, {INT_MIN, 2}};
    for (auto c : cases) {
        session.profile.role_skill_lv[0] = c.stored;
        game->addGong();
        engine::Node* wave = nullptr;
        for (auto& child : game->sp_layer().children())
            if (child->tag == "gong" && !child->destroyed()) wave = child.get();
        ASSERT_NE(wave, nullptr);
        EXPECT_FLOAT_EQ(wave->scale.x, c.scale) << c.stored;
        wave->destroy();
        frames(1);
    }
}

}  // namespace
}  // namespace qb::test
