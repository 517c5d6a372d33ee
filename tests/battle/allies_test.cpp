// The two allies in the battle scene: the videos that unlock them in the allies panel, and what
// each does on the map once unlocked.
#include <memory>
#include <string>
#include <vector>

#include "allies/help_layer.h"
#include "allies/sp_help.h"
#include "hero/role.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/scripted_ads.h"
#include "platform/anim/animation_player.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

// Fixture with a scripted ad provider that has a video ready. Tests set the profile first and then
// call load(), so the scene starts from those values.
struct Allies : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        // The provider is handed over to Ads, so later calls reach it through ads(), whose cast
        // holds only because this type is installed here.
        auto provider = std::make_unique<engine::ScriptedAdProvider>();
        provider->setVideoReady(true);
        engine::Ads::install(std::move(provider));
        session.profile.first_game = 1;
    }
    void TearDown() override {
        // The base goes first, so the provider is still installed while the scene is torn down.
        Story1Fixture::TearDown();
        engine::Ads::reset();
    }
    HelpLayer& help() { return *find("help_layer").get<HelpLayer>(); }
    std::string label(const char* name) { return find(name).get<engine::Label>()->text; }
    // Both cards have parts of the same names, so the search starts at the card and not at the
    // scene.
    engine::Node& card(int i, const char* part) {
        return *find("img" + std::to_string(i)).findDeep(part);
    }
    static engine::ScriptedAdProvider& ads() {
        return static_cast<engine::ScriptedAdProvider&>(engine::Ads::provider());
    }
    void load() {
        Story1Fixture::load();
        ads().pump();  // the first video loads
    }
    // A tap on ally i's video button; the video's events, then the next video's load.
    void watchVideoFor(int i) {
        card(i, "btn_open").get<engine::Button>()->onClick();
        ads().pump();
        ads().pump();
    }
    // Clears the current level and waits for the next one, taking the first card of an offer.
    void clearLevel() {
        // Fills the experience bar and steps at most 200 frames, 4 seconds, for the level to
        // change. A failed ASSERT leaves only this helper, not the calling test. An offer holds
        // the clock, so it has to be answered before the run goes on.
        const int level = game->visit.game_level;
        game->visit.game_get_exp = game->visit.game_need_exp;
        for (int n = 0; n < 200 && game->visit.game_level == level; ++n) frames(1);
        ASSERT_EQ(game->visit.game_level, level + 1);
        if (shown("ui_get_skill")) game->btnGet_select(0);
    }
    // Counts direct children only.
    static int named(engine::Node& parent, const std::string& name) {
        int n = 0;
        for (auto& c : parent.children()) n += c->name() == name;
        return n;
    }
    void startRun() {
        // Calls the end of the camp's slide directly; closing the talk then lets the clock run and
        // the fight begin.
        game->actOver_main();
        game->parts().levels.btnTalkClose();
    }
    // Blows can't land, so only the allies change the hearts.
    void shieldForTheTest() {
        game->visit.role_wudi_state = true;
        // The time is in seconds and runs down during a run, so 1000 outlasts these tests.
        game->visit.role_wudi_time = 1000;
    }
};

struct AllyCase {
    int index;
    const char* count_key;
    const char* map_node;
    const char* info;
};
const AllyCase kAllyCases[] = {
    {0, "help_open_video_count", "map_help0", HelpLayer::kHealerInfo},
    {1, "help_open_video_count2", "map_help1", HelpLayer::kShieldInfo},
};

TEST_F(Allies, TheFifthWatchedVideoUnlocksTheAllyAndShowsItOnTheMapAtOnce) {
    for (const AllyCase& c : kAllyCases) {
        SCOPED_TRACE(c.map_node);
        // SetUp and TearDown run by hand for each ally, so the second starts with a fresh scene
        // and no videos counted for the first.
        SetUp();
        load();
        frames(1);
        game->parts().menu.btnMain(0);
        help().btnSelect(c.index);
        EXPECT_EQ(label("txt_info"), c.info);
        for (int n = 0; n < 4; ++n) watchVideoFor(c.index);
        // The reward code is 10 plus the ally's index: 10 for the healer, 11 for the shield ally.
        EXPECT_EQ(game->visit.video_index.code(), 10 + c.index);
        EXPECT_EQ(label("txt_video"), "觀看5次完整視頻獲得4/5");
        EXPECT_TRUE(shown("txt_video"));
        EXPECT_EQ(stored(c.count_key), 4);
        // Still -999 after four videos and 1 after the fifth: the count is stored with each video,
        // the unlock only with the last.
        EXPECT_EQ(stored("role_help_open" + std::to_string(c.index)), -999);
        EXPECT_FALSE(shown(c.map_node));
        EXPECT_TRUE(card(c.index, "img_lock").activeInHierarchy());

        watchVideoFor(c.index);
        EXPECT_EQ(stored(c.count_key), 5);
        EXPECT_EQ(stored("role_help_open" + std::to_string(c.index)), 1);
        EXPECT_EQ(session.profile.role_help_open[static_cast<std::size_t>(c.index)], 1);
        EXPECT_TRUE(shown(c.map_node));
        EXPECT_FALSE(card(c.index, "img_lock").activeInHierarchy());
        EXPECT_FALSE(card(c.index, "btn_open").activeInHierarchy());
        EXPECT_FALSE(shown("txt_video")) << "an unlocked ally has no progress left to show";
        // The other ally is untouched and still locked.
        const int other = 1 - c.index;
        EXPECT_EQ(session.profile.role_help_open[static_cast<std::size_t>(other)], 0);
        EXPECT_TRUE(card(other, "btn_open").activeInHierarchy());
        TearDown();
    }
}

TEST_F(Allies, AVideoNotWatchedToTheEndCountsNothing) {
    load();
    frames(1);
    game->parts().menu.btnMain(0);
    ads().setNextVideoWatched(false);
    // The video loaded by load() can still be shown once; after it there is none for the later
    // taps.
    ads().setVideoReady(false);  // and no further video loads
    watchVideoFor(0);
    EXPECT_EQ(ads().videoShows(), 1);
    // These two taps find no video, so the show count stays at 1 and each adds a tip.
    watchVideoFor(0);
    watchVideoFor(0);
    EXPECT_EQ(ads().videoShows(), 1);
    EXPECT_EQ(named(find("other2_layer"), "ts_layer"), 2) << "a failure tip per tap";
    EXPECT_EQ(session.profile.help_open_video_count, 0);
    // An unwatched video does not write the counter at all, not even as 0.
    EXPECT_EQ(stored("help_open_video_count"), -999);
    EXPECT_EQ(label("txt_video"), "觀看5次完整視頻獲得0/5");
}

TEST_F(Allies, OpeningThePanelRedrawsItAndKeepsTheSelection) {
    // Different counts for the two allies show whose progress the panel is drawing.
    session.profile.help_open_video_count = 2;
    session.profile.help_open_video_count2 = 3;
    load();
    game->parts().menu.btnMain(0);
    EXPECT_TRUE(shown("help_layer"));
    EXPECT_EQ(label("txt_video"), "觀看5次完整視頻獲得2/5");
    help().btnSelect(1);
    EXPECT_EQ(label("txt_video"), "觀看5次完整視頻獲得3/5");
    EXPECT_EQ(label("txt_info"), HelpLayer::kShieldInfo);
    EXPECT_TRUE(card(1, "img_select").activeInHierarchy());
    EXPECT_FALSE(card(0, "img_select").activeInHierarchy());

    find("btnClose").get<engine::Button>()->onClick();
    EXPECT_FALSE(shown("help_layer"));
    // Raises the second ally's count from 3 to 4 with no panel open to redraw, so the 4/5 below
    // must come from opening it again.
    game->parts().allies.helpOpen(1);  // counted while the panel is closed
    game->parts().menu.btnMain(0);
    EXPECT_EQ(label("txt_video"), "觀看5次完整視頻獲得4/5");
    EXPECT_TRUE(card(1, "img_select").activeInHierarchy());
}

TEST_F(Allies, IndicesOfNoAllyChangeNothing) {
    session.profile.help_open_video_count = 2;
    load();
    game->parts().menu.btnMain(0);
    // One below the first ally and two past the last.
    for (int bad : {-1, 2, 3}) {
        game->parts().allies.helpOpen(bad);
        help().btnSelect(bad);
    }
    EXPECT_EQ(session.profile.help_open_video_count, 2);
    EXPECT_EQ(session.profile.help_open_video_count2, 0);
    EXPECT_EQ(stored("help_open_video_count"), -999);
    EXPECT_EQ(stored("help_open_video_count2"), -999);
    EXPECT_EQ(label("txt_video"), "觀看5次完整視頻獲得2/5");
    EXPECT_EQ(label("txt_info"), HelpLayer::kHealerInfo);
    // Before a valid selection the panel shows the healer's text and count, yet marks neither
    // card.
    EXPECT_FALSE(card(0, "img_select").activeInHierarchy());
    EXPECT_FALSE(card(1, "img_select").activeInHierarchy());
    // A reward code of no ally grants nothing either.
    game->btnHelpOpen_video(2);
    ads().pump();
    // The code is recorded as 10 + 2 even though no ally has index 2; only the reward is withheld.
    EXPECT_EQ(game->visit.video_index.code(), 12);
    EXPECT_EQ(session.profile.help_open_video_count, 2);
    EXPECT_EQ(session.profile.help_open_video_count2, 0);
}

TEST_F(Allies, TheHealerHealsAfterEveryThirdClearedLevelOnlyOnceUnlocked) {
    struct Case {
        int unlocked;
        std::vector<int> hearts;  // after each of 7 cleared levels
    };
    // Unlocked, the healer adds a heart after clears 3 and 6, taking 1 to 2 and then to 3. Locked,
    // the hearts stay at 1.
    for (const Case& c : {Case{1, {1, 1, 2, 2, 2, 3, 3}}, Case{0, {1, 1, 1, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.unlocked);
        SetUp();
        session.profile.role_help_open[0] = c.unlocked;
        // Room for both heals, so the maximum can't hide one.
        session.profile.role_max_hp = 5;
        load();
        frames(1);
        startRun();
        shieldForTheTest();
        session.profile.role_hp = 1;
        std::vector<int> hearts;
        for (int level = 0; level < 7; ++level) {
            clearLevel();
            // One more frame lets the heal happen before the hearts are read.
            frames(1);
            hearts.push_back(session.profile.role_hp);
        }
        EXPECT_EQ(hearts, c.hearts);
        // The counter restarts at each heal: 7 clears less the 6 used by two heals leaves 1. With
        // the healer locked it just runs on to 7.
        EXPECT_EQ(game->visit.game_help_level, c.unlocked == 1 ? 1 : 7);
        TearDown();
    }
}

TEST_F(Allies, TheHealersCastPlaysAndHealsEvenAtFullHearts) {
    session.profile.role_help_open[0] = 1;
    load();
    frames(1);
    startRun();
    shieldForTheTest();
    auto& figure = find("map_help0").get<SpHelp>()->sp_efx;
    EXPECT_EQ(figure.current(), "dj");
    auto& heal_efx = game->sp_role().get<Role>()->efx_add_hp;
    // The third clear triggers the heal. The hearts are already at the maximum, so only the
    // animations can show that the cast took place.
    for (int level = 0; level < 3; ++level) clearLevel();
    frames(1);
    EXPECT_EQ(figure.current(), "shf");
    EXPECT_EQ(session.profile.role_hp, session.profile.role_max_hp);
    EXPECT_EQ(heal_efx.current(), "add_hp");
    EXPECT_TRUE(heal_efx.node().activeSelf());
    // 60 frames are 1.2 seconds, enough for the cast to end.
    frames(60);
    EXPECT_EQ(figure.current(), "dj") << "back to standing once the cast is over";
}

TEST_F(Allies, TheShieldAllyBanksItsShieldInTheCampForTheNextRun) {
    session.profile.role_help_open[1] = 1;
    load();
    frames(1);
    auto& ally = *find("map_help1").get<SpHelp>();
    // The hero's node is off during the wait, and the shield must still reach the visit's fields.
    game->sp_role().setActive(false);
    // At 50 frames a second this stops just short of the 15 seconds between two shields.
    frames(725);  // 14.5 s
    EXPECT_FALSE(game->visit.role_wudi_state);
    frames(50);  // 15.5 s
    EXPECT_TRUE(game->visit.role_wudi_state);
    EXPECT_EQ(game->visit.role_wudi_time, 5);
    EXPECT_EQ(ally.sp_efx.current(), "shf");
    // The second shield adds its 5 seconds to the untouched first 5, giving 10.
    frames(775);  // 31 s: the camp spends none of it
    EXPECT_EQ(game->visit.role_wudi_time, 10);

    startRun();
    frames(50);
    EXPECT_TRUE(game->visit.role_wudi_state);
    // One second of the run has used one of the ten banked seconds. The tolerance covers a frame
    // or two of 0.02 seconds.
    EXPECT_NEAR(game->visit.role_wudi_time, 9, 0.05);
    const int hearts = session.profile.role_hp;
    game->sp_role().get<Role>()->beAttack(0);
    EXPECT_EQ(session.profile.role_hp, hearts) << "the banked shield covers the run's start";
}

TEST_F(Allies, AShieldRaisedWhileOneIsUpLengthensIt) {
    session.profile.role_help_open[1] = 1;
    load();
    frames(1);
    startRun();
    auto& ally = *find("map_help1").get<SpHelp>();
    game->visit.role_wudi_state = true;
    game->visit.role_wudi_time = 3;
    game->visit.role_delay_wudi_time = 4;
    // Puts the ally's counter at its full interval, so the shield comes on the next frame without
    // a wait of 15 seconds.
    ally.counter_help1 = SpHelp::kShieldEvery;
    frames(1);
    EXPECT_EQ(ally.counter_help1, 0);
    // The new shield also clears the pending delay of 4 set above.
    EXPECT_EQ(game->visit.role_delay_wudi_time, 0);
    // 3 seconds left plus 5 new ones make 8, less the frame just played.
    EXPECT_NEAR(game->visit.role_wudi_time, 8, 0.05);
}

TEST_F(Allies, LockedAlliesStayOffTheMapAndRaiseNoShield) {
    load();
    frames(1);
    EXPECT_FALSE(shown("map_help0"));
    EXPECT_FALSE(shown("map_help1"));
    // Long enough for two shields if the ally were unlocked.
    frames(1600);  // 32 s in the camp
    EXPECT_FALSE(game->visit.role_wudi_state);
    EXPECT_EQ(game->visit.role_wudi_time, 0);
}

}  // namespace
}  // namespace qb::test
