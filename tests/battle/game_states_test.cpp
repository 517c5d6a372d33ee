/*
 * Follows a visit to the battle scene from loading through the camp and a run, then back to the
 * camp. Each later fixture builds on the one before: RunStart loads the scene and clears the info
 * panel, and RunEnd goes on until the fight is under way. The camp slides away and back over a
 * number of frames, so the tests step past it before reading the settled state. Values kept
 * between visits are checked both in the session's profile and in the stored preferences.
 */
#include <climits>

#include "battle/game.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/input/joystick.h"
#include "platform/ui/label.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

using engine::Time;

struct GameStartUp : Story1Fixture {};

TEST_F(GameStartUp, ResetsTheRunStateAndShowsOnlyTheCamp) {
    // Leftovers of an earlier visit of the scene.
    session.run.in_dead_state = true;
    session.run.in_relive_state = true;
    session.run.in_dead_index = 1;
    session.run.relive_count = 1;
    session.skills[SkillId::Gong] = 4;
    session.skills.game_get_all_level = 7;
    session.run.in_clear_state = 1;
    session.run.press_power_num = 33;
    Time::timeScale = 0;
    // The total belongs to the profile, not to the run, so loading must keep it and write it on
    // the label.
    session.profile.total_nei = 321;

    load();

    EXPECT_EQ(Game::share(), game);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(session.run.in_dead_state);
    EXPECT_FALSE(session.run.in_relive_state);
    EXPECT_EQ(session.run.in_dead_index, 0);
    EXPECT_EQ(session.run.relive_count, 0);
    EXPECT_EQ(session.skills[SkillId::Gong], 0);
    EXPECT_EQ(session.skills.game_get_all_level, 0);
    EXPECT_EQ(session.run.in_clear_state, 0);
    EXPECT_EQ(session.run.press_power_num, 0);
    EXPECT_EQ(session.run.press_power_max_num, 60);
    // An attack of 2 goes with Gong at level 0, so the leftover level 4 must not count.
    EXPECT_EQ(session.profile.role_gong_atk, 2);
    EXPECT_FALSE(game->visit.in_game_state);
    EXPECT_EQ(game->joysk().speedX, 3);
    EXPECT_EQ(game->joysk().speedY, 3);
    EXPECT_EQ(component<engine::Label>("total_nei").text, "321");

    // The info panel belongs in this list because no frame has run yet; the first step is what
    // opens it.
    for (const char* hidden :
         {"sp_role", "ui_layer", "ui_talk", "img_power", "ui_add_hp", "ui_no_nei", "ui_get_skill",
          "img_be_hit", "ui_hud", "ui_buy", "map_boss", "help_layer", "ui_teach", "ui_info",
          "ui_boss_hp", "chou_layer", "map_help0", "map_help1"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("main_layer"));
    EXPECT_TRUE(shown("skill_layer"));
}

TEST_F(GameStartUp, ShowsOnlyTheUnlockedAllies) {
    session.profile.role_help_open = {0, 1, 0, 0};
    load();
    EXPECT_FALSE(shown("map_help0"));
    EXPECT_TRUE(shown("map_help1"));
}

TEST_F(GameStartUp, ReReadsTheSoundSwitchAndStartsTheMusicOnlyWhenOn) {
    for (int stored_sound : {1, 0}) {
        engine::Prefs::store().set("is_sound", stored_sound);
        // The session holds the opposite of the stored switch, so the check passes only if the
        // stored value wins.
        session.profile.is_sound = 1 - stored_sound;
        load();
        EXPECT_EQ(session.profile.is_sound, stored_sound);
        // The silent pass comes second, so this also needs the play count to start again from 0
        // with each load.
        EXPECT_EQ(component<engine::SoundSource>("as_bg").playCount(), stored_sound)
            << "stored is_sound " << stored_sound;
    }
}

// The lens is half the view's height in world units. At 1080 by 2340, 6.93 gives a half width of
// 6.93 * 1080 / 2340, about 3.2, the same as 5.68 gives at 640 by 1136.
struct AspectCase {
    int w, h, devide_index;
    float lens;
    engine::Vec3 hero;
};

TEST_F(GameStartUp, TallScreensWidenTheLensAndLowerTheHero) {
    for (const AspectCase& c : {AspectCase{640, 1136, 0, 5.68f, {0, 3.2f, -1}},
                                AspectCase{1536, 2048, 1, 5.68f, {0, 3.2f, -1}},
                                AspectCase{1080, 2340, 2, 6.93f, {0, 1.85f, -1}}}) {
        setScreen(c.w, c.h, c.devide_index);
        load();
        EXPECT_FLOAT_EQ(component<engine::Camera>("Camera").orthoSize, c.lens) << c.devide_index;
        EXPECT_EQ(game->sp_role().worldPosition(), c.hero) << c.devide_index;
    }
}

TEST_F(GameStartUp, FirstStepShowsTheInfoPanelOnlyTheFirstTime) {
    load();
    frames(1);
    EXPECT_TRUE(shown("ui_info"));
    EXPECT_EQ(session.profile.first_info, 1);
    EXPECT_EQ(stored("first_info"), 1);

    // The second load finds first_info already set, so its first step leaves the panel closed.
    load();
    frames(1);
    EXPECT_FALSE(shown("ui_info"));
}

TEST_F(GameStartUp, FirstStepDrawsHeartsWithTheAddButtonAndTheTrainingPanel) {
    session.profile.role_skill_lv = {3, 0, 0};
    load();
    frames(1);
    EXPECT_TRUE(shown("hp0"));
    EXPECT_TRUE(shown("hp1"));
    EXPECT_FALSE(shown("hp2"));
    EXPECT_TRUE(shown("btn_add"));
    // The button shows 4, one above the level of 3 held in the profile.
    EXPECT_EQ(find("btn_s0").findDeep("txt")->get<engine::Label>()->text, "4");
    EXPECT_EQ(find("btn_s0").findDeep("txt_need")->get<engine::Label>()->text, "40");
}

struct RunStart : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        load();
        frames(1);
        game->parts().menu.btnInfo(0);
    }
};

TEST_F(RunStart, StartButtonSlidesTheCampAwayThenBeginsTheRun) {
    game->btnStart();
    EXPECT_FALSE(shown("img_nei"));
    EXPECT_FALSE(shown("btn_info"));
    // The run must not begin while the camp is still sliding: after 20 frames it is pending, and
    // by 26 it has begun.
    frames(20);
    EXPECT_FALSE(game->visit.in_game_state);
    frames(6);
    EXPECT_TRUE(game->visit.in_game_state);
    // The side pieces rest 200 from the centre in the camp, so each has moved 320 outwards.
    EXPECT_FLOAT_EQ(find("main_liao0").position.x, 520);
    EXPECT_FLOAT_EQ(find("main_liao1").position.x, -520);
    EXPECT_FLOAT_EQ(find("skill_layer").position.y, -670);
    EXPECT_FALSE(shown("main_layer"));
    EXPECT_TRUE(shown("sp_role"));
    EXPECT_TRUE(shown("ui_layer"));
    EXPECT_TRUE(shown("joysk"));
    EXPECT_EQ(session.profile.role_hp, session.profile.role_max_hp);
}

TEST_F(RunStart, FirstBattleFreezesOnTheTutorialWithTheFirstEnemiesPlaced) {
    game->btnStart();
    frames(30);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(shown("ui_teach"));
    EXPECT_FALSE(shown("ui_talk"));
    // The flag is stored as soon as the tutorial appears, without waiting for it to be closed.
    EXPECT_EQ(stored("first_game"), 1);
    EXPECT_EQ(enemiesOnField(), 5);

    game->btnTeach_close();
    EXPECT_FALSE(shown("ui_teach"));
    EXPECT_TRUE(shown("ui_talk"));
    // Time stays frozen from the tutorial through the taunt; only closing the taunt sets it going.
    EXPECT_EQ(Time::timeScale, 0);

    game->parts().levels.btnTalkClose();
    EXPECT_FALSE(shown("ui_talk"));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(RunStart, LaterRunsOpenWithTheTaunt) {
    // Setting first_game skips the tutorial, which leaves the taunt as the one thing that freezes
    // the start.
    session.profile.first_game = 1;
    game->btnStart();
    frames(30);
    EXPECT_FALSE(shown("ui_teach"));
    EXPECT_TRUE(shown("ui_talk"));
    EXPECT_EQ(find("ui_talk").findDeep("txt")->get<engine::Label>()->text,
              "小子，你當真要維護魔教死戰到底了嗎？給我上！");
    EXPECT_EQ(Time::timeScale, 0);
}

struct RunEnd : RunStart {
    void SetUp() override {
        RunStart::SetUp();
        session.profile.first_game = 1;
        game->btnStart();
        frames(30);
        // Without this the run would stay frozen behind the taunt, with the time scale at 0.
        game->parts().levels.btnTalkClose();
    }
};

TEST_F(RunEnd, BanksTheRunsEarningsExactlyOnce) {
    session.profile.total_nei = 100;
    session.profile.total_book_num = 1;
    game->visit.game_get_nei = 37;
    game->visit.game_get_book = 2;
    session.profile.role_hp = 0;

    // Banking happens within this call, before any frame: 100 + 37 makes 137 and 1 + 2 makes 3, in
    // the profile and in the store alike.
    game->makeEnd();
    EXPECT_EQ(session.profile.total_nei, 137);
    EXPECT_EQ(stored("total_nei"), 137);
    EXPECT_EQ(session.profile.total_book_num, 3);
    EXPECT_EQ(stored("total_book_num"), 3);

    // These frames bring the camp back, and none of them may add the 37 a second time.
    frames(40);
    EXPECT_EQ(session.profile.total_nei, 137);
    EXPECT_EQ(component<engine::Label>("total_nei").text, "137");
    EXPECT_FALSE(game->visit.in_game_state);
    // The fall stays marked in the camp although health is full again; the next start clears it.
    EXPECT_TRUE(session.run.in_dead_state);
    EXPECT_EQ(session.profile.role_hp, session.profile.role_max_hp);
    EXPECT_TRUE(shown("main_layer"));
    EXPECT_TRUE(shown("img_nei"));
    EXPECT_FALSE(shown("sp_role"));
    EXPECT_FALSE(shown("ui_layer"));
    EXPECT_FALSE(shown("joysk"));
    EXPECT_FLOAT_EQ(find("main_liao0").position.x, 200);
    EXPECT_FLOAT_EQ(find("skill_layer").position.y, 0);
}

TEST_F(RunEnd, BankingSaturatesInsteadOfWrapping) {
    // Adding 100 to a total 5 below the limit would overflow an int, which is undefined for signed
    // values, so the sum has to stop at INT_MAX.
    session.profile.total_nei = INT_MAX - 5;
    game->visit.game_get_nei = 100;
    game->makeEnd();
    EXPECT_EQ(session.profile.total_nei, INT_MAX);
}

TEST_F(RunEnd, ReturningToTheCampResetsTheRunSkills) {
    session.skills[SkillId::FireWall] = 2;
    session.skills[SkillId::Gong] = 3;
    session.skills.game_get_all_level = 5;
    // No frames follow, so the skills must be reset by the call itself and not by the slide back
    // to the camp.
    game->makeEnd();
    EXPECT_EQ(session.skills[SkillId::FireWall], 0);
    EXPECT_EQ(session.skills[SkillId::Gong], 0);
    EXPECT_EQ(session.skills.game_get_all_level, 0);
    EXPECT_EQ(session.profile.role_gong_atk, 2);
}

TEST_F(RunEnd, TheNextStartClearsTheFall) {
    game->makeEnd();
    // The camp gets its frames to return before the start button is pressed again; the 30 after
    // that outlast the slide into the new run.
    frames(40);
    game->btnStart();
    frames(30);
    EXPECT_FALSE(session.run.in_dead_state);
    EXPECT_TRUE(game->visit.in_game_state);
}

}  // namespace
}  // namespace qb::test
