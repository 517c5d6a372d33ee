// Rewarded videos in the battle scene: what each code pays and when, the buy panel and its
// grants, payment once per watched video across scene loads, and the pause behind the settings.
#include <memory>
#include <string>
#include <vector>

#include "battle/story1_fixture.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/scripted_ads.h"
#include "platform/audio/sound_source.h"
#include "platform/core/clock_holds.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/set_layer.h"

namespace qb::test {
namespace {

// Puts a scripted ad provider under the battle scene, so that a test decides whether a video is
// ready and watched, and when its events arrive. A press on an offer shows a video; the reward and
// the close reach the game at the next pump() of the provider. Tests then read the profile, the
// stored value, the tips and the music. Some skip the provider and call the game's handlers or the
// service's callbacks directly, to fix the exact order of events.
struct AdRewardsFixture : Story1Fixture {
    engine::ScriptedAdProvider* ads = nullptr;

    void SetUp() override {
        Story1Fixture::SetUp();
        ads = &scriptedAds();
        // The profile is set before enter() loads the scene, so the scene starts with it already
        // in place.
        session.profile.first_game = 1;
        enter();
    }
    void TearDown() override {
        Story1Fixture::TearDown();
        // The provider is reached through statics, so it is reset here to keep the next test from
        // inheriting the scripted one.
        engine::Ads::reset();
    }
    void enter() {
        load();
        frames(1);
        engine::Ads::provider().pump();  // the first video loads
    }
    // The texts of the tips on the top layer, oldest first.
    std::vector<std::string> tips() {
        std::vector<std::string> out;
        // A destroyed tip can still be among the children, so it is skipped here and not counted
        // as showing.
        for (auto& n : find("other2_layer").children())
            if (n->name() == "ts_layer" && !n->destroyed())
                out.push_back(n->child("txt")->get<engine::Label>()->text);
        return out;
    }
    void tap(const std::string& name) {
        // ASSERT leaves only this helper, not the test that called it: the test goes on after a
        // failed tap.
        ASSERT_TRUE(engine::UiInput::tap(*find(name).get<engine::Button>())) << name;
    }
    engine::SoundSource& music() { return component<engine::SoundSource>("as_bg"); }
};

TEST_F(AdRewardsFixture, EachCodePaysAtItsOwnEvent) {
    struct Case {
        int code;
        bool success1Before;
        int heartsAtRewarded, neiAtRewarded;
        bool success1AtRewarded;
    };
    // Code 1 is only flagged at the rewarded event; its grant at the close needs an open offer
    // (tests/battle/skill_choice_test.cpp).
    const Case cases[] = {
        {0, false, 3, 0, false},   {1, false, 2, 0, true},  {100, false, 2, 800, false},
        {100, true, 2, 800, true}, {7, false, 2, 0, false}, {-1, true, 2, 0, true},
    };
    // Every case starts from 2 hearts and an empty bank. Code 0 makes the hearts 3, code 100 makes
    // the bank 800, and codes 7 and -1 change neither. The flag set beforehand must survive codes
    // 100 and -1 untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        session.profile.role_max_hp = 2;
        session.profile.total_nei = 0;
        game->visit.video_index = PendingReward::fromCode(c.code);
        game->visit.video_success1 = c.success1Before;
        // The two events are called by hand, with no video shown, so the checks between them can
        // tell what is paid at the reward from what is paid at the close.
        game->HandleRewardBasedVideoRewarded();
        EXPECT_EQ(session.profile.role_max_hp, c.heartsAtRewarded);
        EXPECT_EQ(session.profile.total_nei, c.neiAtRewarded);
        EXPECT_EQ(game->visit.video_success1, c.success1AtRewarded);
        game->HandleRewardBasedVideoClosed();
        EXPECT_EQ(session.profile.role_max_hp, c.heartsAtRewarded) << "nothing more at the close";
        EXPECT_EQ(session.profile.total_nei, c.neiAtRewarded);
        EXPECT_EQ(game->visit.video_index.code(), c.code) << "the code is never cleared";
        EXPECT_EQ(game->visit.video_success1, c.success1AtRewarded);
    }
}

TEST_F(AdRewardsFixture, TheGrantTableAndItsTips) {
    struct Case {
        int index;
        int granted;
        std::vector<std::string> tips;
    };
    // Indexes 0 to 2 pay and show a tip, 3 and -1 do nothing to the bank and stay silent, and 111
    // shows a failure tip without paying.
    const Case cases[] = {
        {0, 800, {"獲得 800修為"}},
        {1, 5000, {"獲得 5000修為"}},
        {2, 28000, {"獲得 28000修為"}},
        {3, 0, {}},
        {-1, 0, {}},
        {111, 0, {"購買失敗"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        // Tips of the previous case go first, with a frame to let them be removed, so the
        // comparison sees this case's alone.
        for (auto& n : find("other2_layer").children()) n->destroy();
        frames(1);
        session.profile.total_nei = 25;
        // The stored copy starts from the same 25 as the profile. Index 0 must then leave 825 in
        // both, and an index that pays nothing must leave 25 in both.
        engine::Prefs::store().set("total_nei", 25);
        // Showing the HUD first gives the last check its meaning: the message hides it even for an
        // index that grants nothing.
        find("ui_hud").setActive(true);
        game->parts().buy.ui_buy_message(c.index);
        EXPECT_EQ(session.profile.total_nei, 25 + c.granted);
        EXPECT_EQ(stored("total_nei"), 25 + c.granted);
        EXPECT_EQ(tips(), c.tips);
        EXPECT_FALSE(shown("ui_hud"));
    }
}

TEST_F(AdRewardsFixture, AGrantNearTheTopOfTheBankStaysThere) {
    // Adding 800 gives 2147483800, which is 153 more than a 32-bit int can hold. The bank must
    // stop at the maximum and not wrap to a negative number.
    session.profile.total_nei = 2147483000;
    game->parts().buy.ui_buy_message(0);
    EXPECT_EQ(session.profile.total_nei, 2147483647);
}

TEST_F(AdRewardsFixture, TheBuyPanelOpensFromTheCampAndFromTheNotEnoughPanel) {
    EXPECT_FALSE(shown("ui_buy"));
    tap("btnBuyMoney1");
    EXPECT_TRUE(shown("ui_buy"));
    tap("btnBuy_close");
    EXPECT_FALSE(shown("ui_buy"));
    // The panel is opened by hand here; the tap on its button must close it and open the buy panel
    // in its place.
    find("ui_no_nei").setActive(true);
    tap("btnBuyMoney2");
    EXPECT_FALSE(shown("ui_no_nei"));
    EXPECT_TRUE(shown("ui_buy"));
    // Values other than 1 leave the open panel as it is.
    for (int other : {3, -1}) game->parts().buy.buyMoney(other);
    EXPECT_TRUE(shown("ui_buy"));
}

TEST_F(AdRewardsFixture, AnOfferVideoPays800WhicheverOfferAndStopsTheMusicMeanwhile) {
    session.profile.is_sound = 1;
    game->parts().buy.buyMoney(1);
    // Offer 2 sets pending code 100, so the video pays 800 and not the 28000 that index 2 has in
    // the grant table.
    game->parts().buy.buyPress(2);
    EXPECT_EQ(game->visit.video_index.code(), 100);
    EXPECT_EQ(ads->videoShows(), 1);
    EXPECT_FALSE(music().isPlaying()) << "silent while the video plays";
    // One pump delivers both the reward and the close, which is why the payment and the return of
    // the music can be checked together.
    engine::Ads::provider().pump();
    EXPECT_EQ(session.profile.total_nei, 800);
    EXPECT_EQ(stored("total_nei"), 800);
    EXPECT_EQ(tips(), std::vector<std::string>{"獲得 800修為"});
    EXPECT_TRUE(music().isPlaying()) << "back after the close";
    EXPECT_TRUE(shown("ui_buy")) << "the panel stays for another offer";
}

TEST_F(AdRewardsFixture, WithNoVideoTheOfferAsksForOneShowsTheTipAndPaysNothing) {
    game->parts().buy.buyMoney(1);
    // The video loaded in enter() can still be shown; it is the load after it that fails. The
    // first press therefore shows a video that is closed early, and the second press finds none.
    ads->setVideoReady(false);
    ads->setNextVideoWatched(false);
    game->parts().buy.buyPress(0);
    engine::Ads::provider().pump();  // closed early
    engine::Ads::provider().pump();  // the next video fails to load
    EXPECT_EQ(session.profile.total_nei, 0);
    ads->setVideoReady(true);
    game->parts().buy.buyPress(0);
    // Still one showing: the second press gave the tip instead. Making videos ready again is not
    // enough by itself, since a new load has to be pumped through first.
    EXPECT_EQ(ads->videoShows(), 1);
    EXPECT_EQ(tips(), std::vector<std::string>{"視頻加載失敗！檢查網絡重試！"});
    EXPECT_TRUE(shown("btn_buy0")) << "the offer stays";
    engine::Ads::provider().pump();  // the load the failure asked for
    game->parts().buy.buyPress(0);
    engine::Ads::provider().pump();
    EXPECT_EQ(ads->videoShows(), 2);
    EXPECT_EQ(session.profile.total_nei, 800);
}

TEST_F(AdRewardsFixture, TheShopButtonPaysThePendingCode) {
    // The code set here decides the payment, not the 4 passed to the shop button.
    game->visit.video_index = PendingReward::fromCode(100);
    game->parts().buy.btnShop_buy(4);
    engine::Ads::provider().pump();
    EXPECT_EQ(game->visit.video_index.code(), 100);
    EXPECT_EQ(session.profile.total_nei, 800);
}

TEST_F(AdRewardsFixture, AVideoPaysOnceAfterGoingHomeAndBack) {
    // Loading the scene again must not leave the earlier scene's handlers listening beside the new
    // ones. Two sets would pay 1600 and show two tips for one video.
    engine::SceneManager::loadNow("Main");
    frames(1);
    enter();
    game->parts().buy.buyPress(0);
    engine::Ads::provider().pump();
    EXPECT_EQ(session.profile.total_nei, 800);
    EXPECT_EQ(tips().size(), 1u);
}

TEST_F(AdRewardsFixture, AServiceThatRepeatsItselfPaysNothingTwice) {
    engine::RewardedVideo& service = engine::Ads::provider().rewardedVideo();
    // These callbacks are invoked without a showing, as a service might do out of turn, and must
    // pay nothing.
    service.onRewarded();
    service.onClosed();
    EXPECT_EQ(session.profile.total_nei, 0) << "no showing, nothing paid";
    // The showing itself is scripted to end unwatched, so the 800 comes from the callbacks called
    // by hand below.
    ads->setNextVideoWatched(false);
    game->parts().buy.buyPress(0);
    // The first call pays 800 and uses up the showing; a second payment would make it 1600. The
    // late events pumped afterwards must not add to it either.
    service.onRewarded();
    service.onRewarded();
    service.onClosed();
    service.onClosed();
    EXPECT_EQ(session.profile.total_nei, 800);
    engine::Ads::provider().pump();  // the showing's own events, late
    EXPECT_EQ(session.profile.total_nei, 800);
}

// Takes the battle scene on from the camp into a running fight, with the talk closed and a few
// frames played, so there are a moving clock and music for the settings panel to hold.
struct FightSettings : AdRewardsFixture {
    void SetUp() override {
        AdRewardsFixture::SetUp();
        session.profile.is_sound = 1;
        game->actOver_main();
        game->parts().levels.btnTalkClose();
        frames(5);
    }
    // The gear of the fight's HUD; in the camp the panel opens from the camp's own settings.
    SetLayer& openSettings() {
        if (game->visit.in_game_state)
            tap("btnSet");
        else
            game->btnSet();
        return *find("ui_set").get<SetLayer>();
    }
};

TEST_F(FightSettings, HoldTheFightAndLetItGoOnWhereItWas) {
    ASSERT_TRUE(music().isPlaying());
    // The play count tells a resumed track from a restarted one, since isPlaying() is true for
    // both.
    const int plays = music().playCount();
    const auto steps = engine::Time::fixedStepCount;
    SetLayer& set = openSettings();
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(music().isPaused());
    frames(50);
    EXPECT_EQ(engine::Time::fixedStepCount, steps) << "nothing runs behind the panel";
    set.btnClose();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().playCount(), plays) << "resumed, not restarted";
    // One frame after 50 held ones runs exactly one fixed step: the time spent behind the panel is
    // not saved up and caught up afterwards.
    frames(1);
    EXPECT_EQ(engine::Time::fixedStepCount, steps + 1);
}

TEST_F(FightSettings, LetGoOfTheirOwnHoldAlone) {
    engine::ClockHolds& clock = engine::ClockHolds::of(*engine::SceneManager::current());
    // A second, named hold stands in for the skill offer. The clock runs again only when no holder
    // is left, so closing the settings must drop their own hold and leave this one.
    clock.hold("offer");
    SetLayer& set = openSettings();
    set.btnClose();
    // A repeated close has no hold of its own left to release and must not take the offer's.
    set.btnClose();
    EXPECT_EQ(engine::Time::timeScale, 0) << "the skill offer still holds the fight";
    EXPECT_EQ(clock.holders(), std::vector<std::string>{"offer"});
}

TEST_F(FightSettings, TheCampsSettingsHoldNothing) {
    // Ending the fight goes back to the camp, so openSettings() takes its other branch and calls
    // btnSet() directly. The same panel must then leave the clock at 1 and the music unpaused.
    game->makeEnd();
    frames(1);
    SetLayer& set = openSettings();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(music().isPaused());
    set.btnClose();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace qb::test
