// Runs that end in a fall: what is banked at the camp, and what the fall leaves unpaid.
#include <vector>

#include "enemies/enemy.h"
#include "platform/anim/animation_player.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

// Runs begun from the camp's start button, past their opening taunt.
struct RunFalls : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        session.profile.first_info = session.profile.first_game = 1;
        load();
        frames(1);
    }
    void startRun() {
        game->btnStart();
        frames(30);  // the camp slides away, then the run begins with its taunt
        ASSERT_TRUE(game->visit.in_game_state);
        game->parts().levels.btnTalkClose();
    }
    // Frames until `done` holds; the frames taken, or -1 after `limit`.
    template <class Pred>
    int framesUntil(Pred done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }
    // The hero falls and the revival, when offered, is declined.
    int fallToCamp() {
        session.profile.role_hp = 0;
        const int fell = framesUntil([&] { return session.run.frozen(); }, 200);
        if (engine::Node* offer =
                engine::SceneManager::current()->root().findDeep("btnRelive_close"))
            engine::UiInput::tap(*offer->get<engine::Button>());
        return fell;
    }
    Enemy* anEnemy() const {
        for (auto& child : game->sp_layer().children())
            if (auto* e = child->get<Enemy>(); e && !child->destroyed()) return e;
        return nullptr;
    }
};

TEST_F(RunFalls, TwoFallsInARowBankEachRunsEarningsOnce) {
    const int nei = session.profile.total_nei, books = session.profile.total_book_num;
    startRun();
    game->visit.game_get_nei = 7;
    game->visit.game_get_book = 1;
    ASSERT_GT(fallToCamp(), 0);
    EXPECT_EQ(stored("total_nei"), nei + 7);
    EXPECT_EQ(stored("total_book_num"), books + 1);

    frames(30);  // the camp slides back
    startRun();
    EXPECT_EQ(game->visit.game_get_nei, 0) << "a run starts with an empty purse";
    game->visit.game_get_nei = 5;
    ASSERT_GT(fallToCamp(), 0);
    EXPECT_EQ(stored("total_nei"), nei + 7 + 5);
    EXPECT_EQ(stored("total_book_num"), books + 1);

    frames(100);  // 2 s in the camp
    EXPECT_EQ(stored("total_nei"), nei + 7 + 5);
    EXPECT_EQ(stored("total_book_num"), books + 1);
    EXPECT_EQ(session.profile.total_nei, nei + 7 + 5);
}

TEST_F(RunFalls, AnEnemyKilledAsTheHeroFallsPaysNothing) {
    // The frames from emptied hearts to the final fall, the same in every run; the visit's
    // revival is spent, so every fall ends its run.
    session.run.relive_count = 1;
    startRun();
    session.profile.role_hp = 0;
    const int fall = framesUntil([this] { return session.run.in_dead_state; }, 200);
    ASSERT_GT(fall, 11);
    EXPECT_FALSE(game->visit.in_game_state);
    frames(30);

    // Killed this many frames before the final one (0: in it, -1: just after it); a dying
    // fighter pays some 16 frames after its health runs out, so all are down with the hero.
    for (int lead : {-1, 0, 1, 10}) {
        SCOPED_TRACE(lead);
        startRun();
        session.profile.role_hp = 0;
        const int kill_at = fall - lead;  // before this frame
        for (int n = 1; n < kill_at && n <= fall; ++n) frames(1);
        Enemy* e = anEnemy();
        ASSERT_NE(e, nullptr);
        const int exp = game->visit.game_get_exp, nei = game->visit.game_get_nei;
        e->enemy_hp = 0;
        const engine::NodeRef killed = e->node().ref();
        if (kill_at <= fall) {
            framesUntil([&] { return session.run.in_dead_state; }, fall);
        }
        EXPECT_TRUE(session.run.in_dead_state);
        frames(40);
        EXPECT_FALSE(killed.alive()) << "swept away with the rest";
        EXPECT_EQ(enemiesOnField(), 0);
        EXPECT_EQ(game->visit.game_get_exp, exp);
        EXPECT_EQ(game->visit.game_get_nei, nei);
        frames(30);
    }
}

TEST_F(RunFalls, TheFallIsDrawnFallingAndDimmedWithoutTouchingWhatTheRunPlays) {
    session.run.relive_count = 1;  // the visit's revival spent: the fall ends the run
    startRun();
    auto& figure = *game->sp_role().get<engine::AnimationPlayer>();
    auto& veil = *find("fall_veil").get<engine::Image>();
    EXPECT_FALSE(shown("fall_veil"));
    session.profile.role_hp = 0;
    frames(10);
    EXPECT_EQ(figure.shownPose, "dz");
    EXPECT_NE(figure.current(), "dz") << "the drawn pose is not the play the rules see";
    EXPECT_TRUE(shown("fall_veil"));
    const int halfway = veil.color.a;
    EXPECT_GT(halfway, 0);

    // The camp comes back when the run says, under the veil at its darkest.
    const int toCamp = framesUntil([&] { return !game->visit.in_game_state; }, 200);
    EXPECT_EQ(toCamp, 16) << "the fall's own delay, unchanged";
    EXPECT_GT(veil.color.a, halfway);
    EXPECT_TRUE(shown("ui_result"));
    frames(1);
    EXPECT_EQ(figure.shownPose, "");
    // Then the veil lifts off the camp and goes.
    frames(40);
    EXPECT_FALSE(shown("fall_veil"));
    EXPECT_EQ(veil.color.a, 0);
}

}  // namespace
}  // namespace qb::test
