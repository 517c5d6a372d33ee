// The house provider: answers from its worker only at a pump, and its ads on the live scene.
#include "platform/ads/house_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// A provider on a small live scene, with what it reports collected as words in `events`. `ads` is
// built before the fields below it, so settings() may only capture `this` and must not touch them.
struct HouseAds : ::testing::Test {
    HouseAdProvider ads{settings(false)};
    Events events;
    int trailerBuilds = 0;
    // Stays at -1 until the trailer is first given a time.
    float trailerAt = -1;
    bool gameTapped = false;

    HouseAdSettings settings(bool offline) {
        HouseAdSettings s;
        s.offline = offline;
        // The worker answers without delay, so tests wait on it and not on a clock.
        s.answerSeconds = 0;
        s.videoSeconds = 10;
        s.closableSeconds = 3;
        s.caps = {0, 0, 0};  // the caps have tests of their own
        // The first function builds the trailer into a node, the second is called with the seconds
        // it has played.
        s.art = {[this](Node&) { ++trailerBuilds; },
                 [this](Node&, float seconds) { trailerAt = seconds; }};
        return s;
    }

    void SetUp() override {
        Log::setEcho(false);
        Time::reset();
        Prefs::useMemory();
        // Set before the scene is built. The tap tests use the point (320, 568), the middle of
        // this screen, where the game's button lies.
        Screen::width = 640;
        Screen::height = 1136;
        SceneManager::add("AdHost", [this](Scene& scene) {
            Node& canvas = scene.root().addChild("canvas");
            canvas.add<Canvas>();
            auto& b = canvas.addChild("game_button").add<Button>();
            b.size = {200, 200};
            b.onClick = [this] { gameTapped = true; };
        });
        SceneManager::loadNow("AdHost");
        listen(ads.rewardedVideo());
    }
    void TearDown() override {
        SceneManager::unload();
        // The catalogue holds a builder that captured this fixture, so it must be emptied before
        // the fixture is gone.
        SceneManager::clearCatalogue();
        Log::setEcho(true);
    }

    // Each callback only adds its word, so `events` keeps the order of delivery as well as the
    // count.
    void listen(RewardedVideo& v) {
        v.onLoaded = [this] { events.push_back("loaded"); };
        v.onFailedToLoad = [this] { events.push_back("failed"); };
        v.onRewarded = [this] { events.push_back("rewarded"); };
        v.onClosed = [this] { events.push_back("closed"); };
    }
    void listen(Interstitial& ad) {
        ad.onLoaded = [this] { events.push_back("loaded"); };
        ad.onFailedToLoad = [this] { events.push_back("failed"); };
        ad.onClosed = [this] { events.push_back("closed"); };
    }
    // What one pump at real time `now` delivers, with nothing delivered before it.
    Events pumpAt(double now) {
        EXPECT_TRUE(events.empty()) << "delivered outside a pump";
        Time::realTime = now;
        ads.pump();
        // Handing the list over also empties it, so the check at the top of the next pump catches
        // only what came in between.
        return std::exchange(events, {});
    }
    // Lets the worker answer everything asked, then pumps.
    Events answered(double now = 0) {
        ads.waitForAnswers();
        // By default this sets real time to 0, so an ad shown right after it starts at 0 and
        // pumpAt(4) is four seconds in.
        return pumpAt(now);
    }
    void loadVideo() {
        ads.rewardedVideo().load("unit");
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_EQ(answered(), Events{"loaded"});
    }
    // Reads the overlay's text from the live scene, so it needs an ad to be up: there is no check
    // for a missing label.
    std::string line() const {
        return SceneManager::current()->root().findDeep("line")->get<Label>()->text;
    }
};

TEST_F(HouseAds, ALoadIsAnsweredByTheWorkerAndDeliveredOnlyAtAPump) {
    RewardedVideo& video = ads.rewardedVideo();
    video.load("unit");
    ads.waitForAnswers();
    EXPECT_TRUE(events.empty()) << "the answer waits for the main thread";
    EXPECT_FALSE(video.isLoaded());
    EXPECT_EQ(pumpAt(0), Events{"loaded"});
    EXPECT_TRUE(video.isLoaded());
}

TEST_F(HouseAds, OfflineEveryLoadFails) {
    HouseAdProvider offline(settings(true));
    listen(offline.rewardedVideo());
    auto ad = offline.createInterstitial("unit");
    listen(*ad);
    offline.rewardedVideo().load("unit");
    ad->load();
    // The second network has no callbacks here, which is why only two failures are expected below;
    // its own is seen through isReady().
    offline.videoNetwork().initialize("id", false);
    offline.waitForAnswers();
    // Pumped directly, because pumpAt() drives the fixture's own provider.
    offline.pump();
    EXPECT_EQ(events, (Events{"failed", "failed"}));
    EXPECT_FALSE(offline.rewardedVideo().isLoaded());
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_FALSE(offline.videoNetwork().isReady());
    offline.rewardedVideo().show();
    EXPECT_EQ(offline.overlay(), nullptr) << "nothing to show";
}

TEST_F(HouseAds, AVideoWatchedToTheEndIsRewardedAndThenClosedByThePlayer) {
    loadVideo();
    ads.rewardedVideo().show();
    ASSERT_NE(ads.overlay(), nullptr);
    EXPECT_FALSE(ads.rewardedVideo().isLoaded()) << "one showing per load";
    EXPECT_EQ(trailerBuilds, 1);
    EXPECT_EQ(pumpAt(4), Events{});
    EXPECT_FLOAT_EQ(trailerAt, 4) << "the trailer plays in real time";
    // Ten seconds of video less the four played leaves the six that the text counts down.
    EXPECT_EQ(line(), "6 秒後獲得獎勵");
    EXPECT_EQ(pumpAt(10), Events{"rewarded"});
    EXPECT_EQ(line(), "已獲得獎勵，可以關閉了");
    EXPECT_EQ(pumpAt(30), Events{}) << "rewarded once, and the ad stays up";
    ads.overlay()->close();
    EXPECT_TRUE(events.empty()) << "never inside the call";
    EXPECT_EQ(pumpAt(31), Events{"closed"});
    EXPECT_EQ(ads.overlay(), nullptr);
}

TEST_F(HouseAds, AVideoClosedEarlyIsOnlyClosed) {
    loadVideo();
    ads.rewardedVideo().show();
    // 9.9 s lies past the 3 s after which an ad may be closed and short of the 10 s that earn the
    // reward.
    pumpAt(9.9);
    ASSERT_TRUE(ads.overlay()->closable());
    ads.overlay()->close();
    // Time reaches the tenth second here, but the close came first, so no reward is added.
    EXPECT_EQ(pumpAt(10), Events{"closed"});
    EXPECT_EQ(pumpAt(20), Events{});
}

TEST_F(HouseAds, TheAdTakesEveryTapFromTheSceneBeneath) {
    loadVideo();
    Scene& scene = *SceneManager::current();
    Button* under = UiInput::buttonAt(scene, {320, 568});
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->node().name(), "game_button") << "before the ad";
    ads.rewardedVideo().show();
    // The same point is asked again: a button is still found there, but it is no longer the
    // game's.
    under = UiInput::buttonAt(scene, {320, 568});
    ASSERT_NE(under, nullptr);
    EXPECT_NE(under->node().name(), "game_button");
    UiInput::tap(*under);
    EXPECT_FALSE(gameTapped);
}

TEST_F(HouseAds, AnInterstitialMayBeClosedOnlyAfterItsWait) {
    auto ad = ads.createInterstitial("unit");
    listen(*ad);
    ad->load();
    ASSERT_EQ(answered(), Events{"loaded"});
    ad->show();
    ASSERT_NE(ads.overlay(), nullptr);
    pumpAt(2.9);
    EXPECT_FALSE(ads.overlay()->closable());
    ads.overlay()->close();
    EXPECT_EQ(pumpAt(2.95), Events{}) << "not closable yet";
    // The refused close is not remembered: reaching three seconds does not close the ad, and the
    // player has to ask again.
    EXPECT_EQ(pumpAt(3), Events{});
    ads.overlay()->close();
    EXPECT_EQ(pumpAt(3.1), Events{"closed"});
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(HouseAds, ADestroyedInterstitialHearsNothingMore) {
    auto ad = ads.createInterstitial("unit");
    listen(*ad);
    ad->load();
    // Destroyed with its load still to be delivered: the worker's answer must be dropped at the
    // pump, and a later load stays silent too.
    ad->destroy();
    EXPECT_EQ(answered(), Events{});
    ad->load();
    EXPECT_EQ(answered(), Events{});
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(HouseAds, TheSecondNetworkIsReadyAfterItsFetchAndFetchesAgainAfterAShowing) {
    VideoNetwork& net = ads.videoNetwork();
    net.initialize("id", false);
    EXPECT_FALSE(net.isReady());
    answered();
    ASSERT_TRUE(net.isReady());
    net.show();
    ASSERT_NE(ads.overlay(), nullptr);
    EXPECT_FALSE(net.isReady());
    // Past the three seconds, so the close that follows is accepted.
    pumpAt(5);
    ads.overlay()->close();
    pumpAt(5.1);
    // The pump before carried the close; this one waits for the worker and delivers the new fetch.
    // No second initialize() was needed.
    answered(5.2);
    EXPECT_TRUE(net.isReady());
}

TEST_F(HouseAds, OneAdShowsAtATime) {
    loadVideo();
    ads.videoNetwork().initialize("id", false);
    answered();
    ads.rewardedVideo().show();
    AdOverlay* first = ads.overlay();
    ads.videoNetwork().show();
    // The same overlay is still up: the second show() neither replaced it nor spent the network's
    // video.
    EXPECT_EQ(ads.overlay(), first);
    EXPECT_TRUE(ads.videoNetwork().isReady()) << "kept for later";
}

TEST_F(HouseAds, AdsNobodyAskedForWaitForTheCapsWhileRewardedVideosNeverDo) {
    HouseAdSettings s = settings(false);
    // Puts the default caps back in place of the zeros the fixture uses.
    s.caps = {};
    HouseAdProvider capped(std::move(s));
    auto ad = capped.createInterstitial("unit");
    VideoNetwork& net = capped.videoNetwork();
    ad->load();
    net.initialize("id", false);
    capped.rewardedVideo().load("unit");
    capped.waitForAnswers();
    capped.pump();
    // The load was answered, yet isLoaded() says no while the caps forbid an ad, so callers need
    // not ask about caps themselves.
    EXPECT_FALSE(ad->isLoaded()) << "a new player's first run";
    EXPECT_FALSE(net.isReady());
    EXPECT_TRUE(capped.rewardedVideo().isLoaded());
    ad->show();
    net.show();
    EXPECT_EQ(capped.overlay(), nullptr);

    // Four runs of 60 s meet all three default caps: the fourth is past the three free ones, 240 s
    // of play exceed 180, and 60 s is not a short run.
    for (int run = 0; run < 4; ++run) capped.runEnded(60);
    ASSERT_TRUE(ad->isLoaded()) << "the fill was kept";
    EXPECT_TRUE(net.isReady());
    ad->show();
    ASSERT_NE(capped.overlay(), nullptr);
    // Moves real time past the closing wait; the pump after it lets the overlay see the new time
    // before close() is called.
    Time::realTime = 5;
    capped.pump();
    capped.overlay()->close();
    capped.pump();
    EXPECT_EQ(capped.overlay(), nullptr);
    // The network showed nothing itself: the interstitial's showing restarted the spacing that
    // both share.
    EXPECT_FALSE(net.isReady()) << "no second ad until three more minutes of play";
}

TEST_F(HouseAds, AnAdWhoseSceneIsUnloadedIsClosed) {
    loadVideo();
    ads.rewardedVideo().show();
    SceneManager::unload();
    // Twenty seconds would have earned the reward, but the overlay went with its scene, so the
    // listener hears only the close.
    EXPECT_EQ(pumpAt(20), Events{"closed"}) << "never rewarded once it is gone";
    EXPECT_EQ(ads.overlay(), nullptr);
}

}  // namespace
