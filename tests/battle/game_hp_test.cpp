/*
 * Exercises the hero's hearts and the revival offered when they run out. The first group puts
 * hearts in the profile, calls the health part directly and reads the redrawn slots and button,
 * mostly without running a frame. The second plays a real run: the hearts are set to zero, the
 * battle loop reacts, and an offer opens that ends by video, by countdown or by being declined.
 * There the outcome of a video arrives only when the scripted provider is pumped, so a tap on the
 * video button is followed by a pump before anything is checked.
 */
#include <climits>

#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

// One profile state and the drawing it must give; addX is compared only when addShown is true, so
// the rows without the button carry a plain 0.
struct HeartsCase {
    int hp, max_hp;
    bool is_ui;
    int slotsShown;
    int fullHearts;
    bool addShown;
    float addX;
};

struct Hearts : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        load();
    }
};

TEST_F(Hearts, RedrawShowsTheSlotsTheirHeartsAndTheAddButton) {
    // The button sits 55 units further right for each heart held, starting at -270: 2 hearts give
    // -270 + 110 = -160 and 3 give -105. It follows the hearts, not the slots, so 0 of 2 leaves it
    // at -270. Five slots, or a redraw with is_ui false, hide it. Hearts below zero draw as none,
    // and anything above five draws as five.
    for (const HeartsCase& c :
         {HeartsCase{3, 3, true, 3, 3, true, -105}, HeartsCase{5, 5, true, 5, 5, false, 0},
          HeartsCase{2, 2, true, 2, 2, true, -160}, HeartsCase{0, 2, true, 2, 0, true, -270},
          HeartsCase{4, 4, true, 4, 4, true, -50}, HeartsCase{1, 3, false, 3, 1, false, 0},
          HeartsCase{7, 7, true, 5, 5, false, 0}, HeartsCase{-3, 2, true, 2, 0, true, -270},
          HeartsCase{INT_MAX, INT_MAX, true, 5, 5, false, 0}}) {
        session.profile.role_hp = c.hp;
        session.profile.role_max_hp = c.max_hp;
        game->parts().health.refrushHp(c.is_ui);
        int shownSlots = 0, full = 0;
        for (int i = 0; i < 5; ++i) {
            engine::Node& heart = find("hp" + std::to_string(i));
            // A hidden slot is skipped before its sprite is read, so what it last showed does not
            // count as a full heart.
            if (!heart.activeSelf()) continue;
            ++shownSlots;
            const std::string& sprite = heart.get<engine::Image>()->sprite;
            EXPECT_TRUE(sprite == "img_hp" || sprite == "img_hp0") << sprite;
            full += sprite == "img_hp";
        }
        EXPECT_EQ(shownSlots, c.slotsShown) << c.hp << "/" << c.max_hp;
        EXPECT_EQ(full, c.fullHearts) << c.hp << "/" << c.max_hp;
        engine::Node& add = find("btn_add");
        EXPECT_EQ(add.activeSelf(), c.addShown) << c.hp << "/" << c.max_hp;
        if (c.addShown) {
            EXPECT_EQ(add.position, (engine::Vec3{c.addX, 525, 0}));
        }
    }
}

TEST_F(Hearts, AHitTakesOneHeartAndNeverGoesBelowZero) {
    session.profile.role_max_hp = 3;
    session.profile.role_hp = 1;
    // A blow larger than the hearts left: 1 - 5 would be -4, but the result stops at 0.
    game->parts().health.roleBeHit(5);
    EXPECT_EQ(session.profile.role_hp, 0);
    EXPECT_TRUE(shown("img_be_hit"));
    EXPECT_EQ(game->visit.role_be_hit_time, 0);
    EXPECT_EQ(find("hp0").get<engine::Image>()->sprite, "img_hp0");
    game->parts().health.roleBeHit(1);
    EXPECT_EQ(session.profile.role_hp, 0);
    // Taking 1 from INT_MIN would overflow an int, so the result must be 0 without relying on that
    // subtraction.
    session.profile.role_hp = INT_MIN;
    game->parts().health.roleBeHit(1);
    EXPECT_EQ(session.profile.role_hp, 0);
}

TEST_F(Hearts, HealingStopsAtTheMaximum) {
    session.profile.role_max_hp = 3;
    session.profile.role_hp = 1;
    game->parts().health.roleAddHp(3);
    EXPECT_EQ(session.profile.role_hp, 3);
    game->parts().health.roleAddHp(1);
    EXPECT_EQ(session.profile.role_hp, 3);
    session.profile.role_hp = 2;
    // Adding INT_MAX to 2 would overflow, so the cap must hold even where the plain sum cannot be
    // formed.
    game->parts().health.roleAddHp(INT_MAX);
    EXPECT_EQ(session.profile.role_hp, 3);
}

TEST_F(Hearts, TheAddButtonOpensTheExtraHeartOfferAndItsCloseHidesIt) {
    game->parts().health.btnAdd_MaxHp();
    EXPECT_TRUE(shown("ui_add_hp"));
    game->parts().health.btnAddHp_close();
    EXPECT_FALSE(shown("ui_add_hp"));
}

TEST_F(Hearts, TheCampShowsTheStoredHeartsUntilTheFirstRun) {
    frames(1);
    // hp1 is the second slot, so its full sprite together with the button at -160 shows two stored
    // hearts; this test sets no profile values itself.
    EXPECT_EQ(find("hp1").get<engine::Image>()->sprite, "img_hp");
    EXPECT_EQ(find("btn_add").position.x, -160);
}

TEST_F(Hearts, TheExtraHeartVideoPaysOneMoreSlotFullAndStoredAtOnce) {
    game->parts().health.btnAdd_MaxHp();
    // The reward is called directly, with no video played. It raises the maximum from 2 to 3,
    // fills the hearts up to it, saves, closes the offer and redraws, all before another frame
    // runs.
    game->parts().health.addMaxHp();
    EXPECT_EQ(session.profile.role_max_hp, 3);
    EXPECT_EQ(session.profile.role_hp, 3);
    EXPECT_EQ(stored("role_max_hp"), 3);
    EXPECT_FALSE(shown("ui_add_hp"));
    EXPECT_TRUE(find("hp2").activeSelf());
    EXPECT_EQ(find("btn_add").position.x, -105);
}

TEST_F(Hearts, WithNoVideoLoadedTheOfferSaysSoAndPaysNothing) {
    frames(1);
    // A nonzero code is planted first, so that the 0 read after the tap must come from the tap and
    // not from an untouched field.
    game->visit.video_index = PendingReward::fromCode(7);
    game->parts().health.btnAdd_MaxHp();
    engine::UiInput::tap(*find("btnVideo_addhp").get<engine::Button>());
    EXPECT_EQ(game->visit.video_index.code(), 0);
    engine::Node* tip = find("other2_layer").child("ts_layer");
    ASSERT_NE(tip, nullptr);
    frames(1);
    EXPECT_EQ(tip->child("txt")->get<engine::Label>()->text, "視頻加載失敗！檢查網絡重試！");
    EXPECT_EQ(session.profile.role_max_hp, 2);
    EXPECT_TRUE(shown("ui_add_hp"));
}

// A run whose hero falls, with the scripted provider's video ready to be watched unless a test
// says otherwise before begin().
struct Revival : Story1Fixture {
    // Not owned here. It is fetched in SetUp, before the scene loads, so a test can change how
    // videos behave ahead of begin().
    engine::ScriptedAdProvider* ads = nullptr;
    void SetUp() override {
        Story1Fixture::SetUp();
        ads = &scriptedAds();
    }
    void begin() {
        session.profile.first_game = 1;
        load();
        frames(1);
        game->actOver_main();
        game->parts().levels.btnTalkClose();
        pump();  // the video loads
    }
    // The provider's events: a load, or a shown video watched and closed.
    static void pump() { engine::Ads::provider().pump(); }
    engine::Node* panel() const { return find("other_layer").child("relive_layer"); }
    void tap(const std::string& button) const {
        engine::UiInput::tap(*panel()->findDeep(button)->get<engine::Button>());
    }
    std::string countdown() const {
        return panel()->findDeep("txt_countdown")->get<engine::Label>()->text;
    }
    // Takes the hero's hearts and plays on until the offer shows or the run ends.
    void fall() {
        // Only the profile changes here; the fall itself has to be noticed by the running game.
        // The wait ends on frozen(), which holds for an open offer as well as for a finished run,
        // so the same helper serves the first and the second fall. The 100 frames are a cap, not
        // an expected delay.
        session.profile.role_hp = 0;
        for (int i = 0; i < 100 && !session.run.frozen(); ++i) frames(1);
        frames(1);  // the panel's first step
    }
};

TEST_F(Revival, TheFirstFallOffersARevivalAndTheSecondEndsTheRun) {
    begin();
    fall();
    ASSERT_NE(panel(), nullptr) << "the first fall opens the offer";
    EXPECT_TRUE(session.run.in_relive_state);
    EXPECT_TRUE(game->visit.in_game_state) << "the run is not over yet";
    EXPECT_FALSE(game->joysk().node().activeSelf());
    EXPECT_EQ(countdown(), "5");

    // The tap only starts the video. The reward comes with the pump that closes it, and the frame
    // after that lets the panel go.
    tap("videoRelive");
    pump();  // the video is watched and closes
    frames(1);
    EXPECT_EQ(ads->videoShows(), 1);
    EXPECT_EQ(game->visit.video_index, PendingReward::relive());
    EXPECT_FALSE(session.run.in_relive_state);
    EXPECT_EQ(session.profile.role_hp, session.profile.role_max_hp);
    EXPECT_EQ(session.run.relive_count, 1);
    EXPECT_TRUE(game->joysk().node().activeSelf());
    EXPECT_EQ(panel(), nullptr);
    // Two seconds of play with full hearts would reveal any leftover state that makes the hero
    // fall again.
    frames(100);
    EXPECT_TRUE(game->visit.in_game_state) << "the risen hero does not fall again by itself";

    fall();
    EXPECT_TRUE(session.run.in_dead_state) << "the second fall ends the run";
    EXPECT_FALSE(game->visit.in_game_state);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(Revival, TheCountdownShowsWholeSecondsAndEndsTheRunUntouched) {
    begin();
    fall();
    struct Case {
        int steps;  // since the panel's first step
        const char* shown;
    };
    // fall() has already run the panel's first step, so the first case adds no frames and each
    // later case runs only the difference.
    int taken = 1;
    // The time left is rounded up to whole seconds at 50 steps a second: step 51 leaves 3.98 s and
    // shows 4, step 249 leaves 0.02 s and shows 1. Step 250 ends the run, and the panel is gone a
    // frame later.
    for (const Case& c : {Case{1, "5"}, Case{50, "4"}, Case{51, "4"}, Case{100, "3"},
                          Case{200, "1"}, Case{249, "1"}}) {
        frames(c.steps - taken);
        taken = c.steps;
        ASSERT_NE(panel(), nullptr) << c.steps;
        EXPECT_EQ(countdown(), c.shown) << c.steps;
    }
    EXPECT_FALSE(session.run.in_dead_state);
    frames(1);
    EXPECT_TRUE(session.run.in_dead_state) << "five seconds untouched end the run";
    EXPECT_FALSE(session.run.in_relive_state);
    EXPECT_FALSE(game->visit.in_game_state);
    frames(1);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(session.run.relive_count, 0);
}

TEST_F(Revival, AVideoNotWatchedEndsTheRunAndOneNotLoadedKeepsTheOffer) {
    // This must come before begin(), whose pump is what loads the video.
    ads->setVideoReady(false);
    begin();
    fall();
    tap("videoRelive");
    pump();
    frames(1);
    EXPECT_EQ(ads->videoShows(), 0);
    ASSERT_NE(panel(), nullptr) << "no video to show: the offer stays, and its countdown runs";
    EXPECT_TRUE(session.run.in_relive_state);
    EXPECT_TRUE(shown("ts_layer")) << "the tip says the video failed";

    ads->setVideoReady(true);
    // The earlier load failed, so a new one is requested and pumped before the button has anything
    // to show.
    game->parts().ads.RequestRewardBasedVideo();
    pump();
    ads->setNextVideoWatched(false);
    tap("videoRelive");
    pump();
    frames(1);
    EXPECT_EQ(ads->videoShows(), 1);
    EXPECT_TRUE(session.run.in_dead_state) << "a video left before its end pays nothing";
    EXPECT_EQ(session.run.relive_count, 0);
    EXPECT_FALSE(game->visit.in_game_state);
}

TEST_F(Revival, GivingUpEndsTheRunAndTheNextOneIsNotFrozen) {
    begin();
    game->visit.game_get_nei = 6;
    fall();
    tap("btnRelive_close");
    EXPECT_FALSE(session.run.in_relive_state);
    EXPECT_TRUE(session.run.in_dead_state);
    // The run's 6 reach the stored total with the tap itself; no frame runs between them.
    EXPECT_EQ(stored("total_nei"), 6);
    frames(30);
    game->btnStart();
    frames(30);
    EXPECT_FALSE(session.run.frozen());
}

}  // namespace
}  // namespace qb::test
