/*
 * Checks the rules of the battle's fixed step: level goals and spawns, the pause after a cleared
 * level, the enemy queue, the hit flash, the shield and the charged volleys. Tests write the run's
 * counters, call the controller's step directly and read the counters and the scene back. Because
 * whole frames are mostly not run, no actor changes the numbers in between, and durations become
 * step counts at 50 steps a second. Levels are counted from 0 in the code and from 1 on the
 * labels.
 */
#include <cmath>
#include <vector>

#include "enemies/enemy.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

using engine::Time;

// A run in progress, past its opening taunt. The controller's fixed step is driven by hand, so
// the actors stand still and the live-enemy count is whatever the test sets.
struct BattleLoop : RunFixture {
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) game->fixedUpdate();
    }
    void clearField() {
        // Destroyed enemies can stay in the child list until a later frame, so code that walks the
        // list after this has to skip them.
        for (auto& child : game->sp_layer().children())
            if (child->tag == "enemy") child->destroy();
    }
    // Steps until `done` holds; the number of steps taken (at most `limit`).
    template <class Pred>
    int stepsUntil(Pred done, int limit) {
        // The condition is tested after each step, so one that already holds still costs a step
        // and returns 1. Running out of steps returns -1, which no caller's expected count
        // accepts.
        for (int n = 1; n <= limit; ++n) {
            step();
            if (done()) return n;
        }
        return -1;
    }
    static int stepsToExceed(float seconds) {
        float t = 0;
        int n = 0;
        // Adds the step in float one at a time instead of dividing, because the rounding of the
        // sum decides whether the limit is passed on step 50 or 51 for one second.
        while (t <= seconds) {
            t += Time::fixedDeltaTime;
            ++n;
        }
        return n;
    }
};

// batch is what stands on the field at once, at most ten, and queued is the rest of the goal: a
// goal of 30 gives 10 and 20.
struct LevelCase {
    int game_level, goal, batch, queued;
};

TEST_F(BattleLoop, OrdinaryLevelsAskForMoreKillsAndSpawnAFirstBatch) {
    // Level 12 asks for the same 30 as level 5, so the goal has stopped growing by then.
    for (const LevelCase& c :
         {LevelCase{0, 5, 5, 0}, LevelCase{1, 10, 10, 0}, LevelCase{3, 20, 10, 10},
          LevelCase{5, 30, 10, 20}, LevelCase{12, 30, 10, 20}}) {
        clearField();
        game->visit.game_level = c.game_level;
        game->visit.gk_type = 0;
        game->initGameLevel();
        EXPECT_EQ(game->visit.game_need_exp, c.goal) << c.game_level;
        EXPECT_EQ(game->visit.game_get_exp, 0);
        EXPECT_EQ(enemiesOnField(), c.batch) << c.game_level;
        EXPECT_EQ(game->visit.game_enemy_max_num, c.queued) << c.game_level;
        EXPECT_EQ(component<engine::Label>("txt_level0").text,
                  "Lv." + std::to_string(c.game_level + 1));
        EXPECT_EQ(component<engine::Label>("txt_level1").text,
                  "Lv." + std::to_string(c.game_level + 2));
    }
}

TEST_F(BattleLoop, SpawnedEnemiesActAndComeFromTheEdges) {
    for (auto& child : game->sp_layer().children()) {
        if (child->tag != "enemy") continue;
        const auto* enemy = child->get<Enemy>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_FALSE(enemy->in_qun_zhong);
        EXPECT_FALSE(enemy->is_boss);
        // The exact comparison works only while the fighters still stand where they were spawned.
        EXPECT_EQ(std::abs(child->position.x), 4);
        EXPECT_GE(child->position.y, -4.3f);
        EXPECT_LE(child->position.y, 3.7f);
    }
}

TEST_F(BattleLoop, OrdinaryLevelsShowOnlyTheComingBossOnTheMap) {
    game->visit.boss_index = 2;
    game->initGameLevel();
    EXPECT_TRUE(shown("map_boss"));
    EXPECT_FALSE(shown("boss0"));
    EXPECT_FALSE(shown("boss1"));
    EXPECT_TRUE(shown("boss2"));
    EXPECT_FALSE(shown("ui_boss_hp"));
}

TEST_F(BattleLoop, BossLevelsBringOneBossWithItsTaunt) {
    for (int boss : {0, 1}) {
        clearField();
        game->visit.game_level = 9 + 10 * boss;
        game->visit.gk_type = 1;
        game->visit.boss_index = boss;
        // A leftover queue of 7 must survive the start of a boss level, which neither resets nor
        // uses it.
        game->visit.game_enemy_max_num = 7;
        game->initGameLevel();
        EXPECT_EQ(game->visit.game_need_exp, 1);
        EXPECT_EQ(game->visit.game_enemy_max_num, 7);
        ASSERT_EQ(enemiesOnField(), 1);
        for (auto& child : game->sp_layer().children()) {
            if (child->tag != "enemy" || child->destroyed()) continue;
            EXPECT_EQ(child->name(), "boss" + std::to_string(boss));
            EXPECT_TRUE(child->get<Enemy>()->is_boss);
            EXPECT_FALSE(child->get<Enemy>()->in_qun_zhong);
        }
        EXPECT_TRUE(shown("ui_boss_hp"));
        EXPECT_EQ(find("img_boss_hp").get<engine::Image>()->fill, 1);
        EXPECT_FALSE(shown("map_boss"));
        EXPECT_TRUE(shown("ui_talk"));
        EXPECT_EQ(find("ui_talk").findDeep("txt")->get<engine::Label>()->text,
                  game->TALK_INFO[boss]);
        EXPECT_EQ(Time::timeScale, 0);
        // Closing the taunt makes the second pass show for itself that its boss opens one and
        // stops time.
        game->parts().levels.btnTalkClose();
    }
}

TEST_F(BattleLoop, AClearedLevelPausesJustOverASecondThenTheNextBegins) {
    const int clears = component<engine::SoundSource>("as_clear").playCount();
    game->visit.game_get_exp = game->visit.game_need_exp;
    step();
    EXPECT_EQ(session.run.in_clear_state, 1);
    EXPECT_EQ(component<engine::SoundSource>("as_clear").playCount(), clears + 1);

    const int expected = stepsToExceed(1.0f);
    // The step that noticed the full goal already counts towards the pause, hence one fewer here.
    EXPECT_EQ(stepsUntil([&] { return game->visit.game_level == 1; }, 100), expected - 1);
    EXPECT_EQ(session.run.in_clear_state, 0);
    EXPECT_EQ(game->visit.game_help_level, 1);
    EXPECT_EQ(game->visit.game_need_exp, 10);
    EXPECT_EQ(component<engine::SoundSource>("as_clear").playCount(), clears + 1);
}

TEST_F(BattleLoop, EveryTenthLevelIsABossLevel) {
    // Level 9, labelled Lv.10, is the first boss level and 19 the second; the level after each
    // must turn ordinary again.
    for (int from : {8, 18}) {
        game->visit.game_level = from;
        game->visit.game_get_exp = game->visit.game_need_exp;
        ASSERT_GT(stepsUntil([&] { return game->visit.game_level == from + 1; }, 100), 0);
        EXPECT_EQ(game->visit.gk_type, 1) << from + 1;
        game->parts().levels.btnTalkClose();
        game->visit.game_get_exp = game->visit.game_need_exp;
        ASSERT_GT(stepsUntil([&] { return game->visit.game_level == from + 2; }, 100), 0);
        EXPECT_EQ(game->visit.gk_type, 0) << from + 2;
    }
}

TEST_F(BattleLoop, QueuedEnemiesComeOneAStepWhileFewerThanTenLive) {
    game->visit.game_enemy_max_num = 3;
    const int before = enemiesOnField();
    // The loop goes by this counter, not by the actors on the field, so the test can declare the
    // field full whatever stands there.
    session.run.game_enemy_num = 10;
    step(5);
    EXPECT_EQ(game->visit.game_enemy_max_num, 3);
    EXPECT_EQ(enemiesOnField(), before);

    session.run.game_enemy_num = 9;
    step();
    EXPECT_EQ(game->visit.game_enemy_max_num, 2);
    EXPECT_EQ(enemiesOnField(), before + 1);
    EXPECT_EQ(session.run.game_enemy_num, 10) << "a spawn counts at once";
    // The spawn raised the counter from 9 to 10 by itself. Without that, these five steps would
    // see a stale 9 and empty the queue.
    step(5);
    EXPECT_EQ(game->visit.game_enemy_max_num, 2);

    session.run.game_enemy_num = 0;
    step();
    EXPECT_EQ(game->visit.game_enemy_max_num, 1) << "one a step";
    step(5);
    EXPECT_EQ(game->visit.game_enemy_max_num, 0);
    EXPECT_EQ(enemiesOnField(), before + 3);
}

TEST_F(BattleLoop, BossLevelsSpawnNothingFromTheQueue) {
    game->visit.game_enemy_max_num = 3;
    // The queue and the empty field would both allow a spawn, so only the level type can be
    // holding it back.
    game->visit.gk_type = 1;
    session.run.game_enemy_num = 0;
    const int before = enemiesOnField();
    step(3);
    EXPECT_EQ(enemiesOnField(), before);
    EXPECT_EQ(game->visit.game_enemy_max_num, 3);
}

TEST_F(BattleLoop, HitFlashHidesAfterATenthOfASecond) {
    game->parts().health.roleBeHit(1);
    EXPECT_TRUE(shown("img_be_hit"));
    // Four steps are 0.08 s and six are 0.12 s. The fifth falls on the limit itself, where float
    // rounding decides, so it is left unchecked.
    step(4);
    EXPECT_TRUE(shown("img_be_hit"));
    step(2);
    EXPECT_FALSE(shown("img_be_hit"));
}

TEST_F(BattleLoop, AFallFreezesTheLoopAfterTheHitFlash) {
    game->parts().health.roleBeHit(1);
    session.run.in_dead_state = true;
    // The goal is met and the queue has room, so a loop still running would start the clear pause
    // or spawn. Only the hit flash may still run its course after a fall.
    game->visit.game_get_exp = game->visit.game_need_exp;
    game->visit.game_enemy_max_num = 4;
    session.run.game_enemy_num = 0;
    step(10);
    EXPECT_FALSE(shown("img_be_hit"));
    EXPECT_EQ(session.run.in_clear_state, 0);
    EXPECT_EQ(game->visit.game_enemy_max_num, 4);
}

TEST_F(BattleLoop, TheShieldRisesEveryTenSecondsForFive) {
    session.skills[SkillId::Wudi] = 1;
    // A full field keeps queued enemies out during the long wait.
    session.run.game_enemy_num = 10;
    const int rise = stepsUntil([&] { return game->visit.role_wudi_state; }, 1000);
    // Ten seconds are 500 steps and five are 250; the one step of tolerance absorbs the rounding
    // of the summed time.
    EXPECT_NEAR(rise, 500, 1);
    EXPECT_NEAR(game->visit.role_wudi_time, 5, 0.03);
    const int fall = stepsUntil([&] { return !game->visit.role_wudi_state; }, 1000);
    EXPECT_NEAR(fall, 250, 1);
    EXPECT_EQ(game->visit.role_wudi_time, 0);
}

TEST_F(BattleLoop, TheMasteredShieldRisesEveryFiveSeconds) {
    session.skills[SkillId::Wudi] = 1;
    session.profile.skill_advance_lv[4] = 1;
    session.run.game_enemy_num = 10;
    EXPECT_NEAR(stepsUntil([&] { return game->visit.role_wudi_state; }, 1000), 250, 1);
}

TEST_F(BattleLoop, AVolleyNeedsASecondOfUninterruptedCharging) {
    session.skills[SkillId::FireBullet] = 2;
    game->visit.role_in_jq = true;
    step(30);
    EXPECT_NEAR(game->visit.counter_in_jq, 0.6f, 1e-4);
    game->visit.role_in_jq = false;
    // A single step without charging drops the gathered 0.6 s to zero, not just pauses it.
    step();
    EXPECT_EQ(game->visit.counter_in_jq, 0);
}

// Charging for each of `held` in seconds in turn, letting go for a step after each.
struct VolleyCase {
    const char* what;
    std::vector<float> held;
    int bullets;
};

TEST_F(BattleLoop, EachSecondOfChargingShootsAVolleyOfTheSkillsLevel) {
    // Three bullets leave for each full second held in one go: 2.5 s holds two such seconds and
    // gives 6. Two holds of 0.9 s add up to 1.8 s yet give none, because letting go starts the
    // count afresh. The times keep clear of whole seconds, so rounding cannot change a result.
    const VolleyCase cases[] = {
        {"held 2.5 s", {2.5f}, 6},
        {"held 1.1 s", {1.1f}, 3},
        {"let go at 0.9 s, then 0.9 s more", {0.9f, 0.9f}, 0},
    };
    session.skills[SkillId::FireBullet] = 3;
    session.run.game_enemy_num = 10;
    for (const VolleyCase& c : cases) {
        // Bullets left from the case before would otherwise be counted in this one.
        for (auto& child : game->sp_layer().children())
            if (child->tag == "bullet") child->destroy();
        frames(1);
        int shot = 0;
        for (float seconds : c.held) {
            game->visit.role_in_jq = true;
            // Rounded to the nearest step, since the float quotient may fall just under the whole
            // number and a plain cast would lose a step.
            step(static_cast<int>(std::lround(seconds / Time::fixedDeltaTime)));
            game->visit.role_in_jq = false;
            step();
        }
        for (auto& child : game->sp_layer().children())
            if (child->tag == "bullet" && !child->destroyed()) ++shot;
        EXPECT_EQ(shot, c.bullets) << c.what;
    }
}

}  // namespace
}  // namespace qb::test
