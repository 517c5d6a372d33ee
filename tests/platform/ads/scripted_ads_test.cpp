/*
 * Checks an ad provider whose outcomes a test dictates, and the stub that takes over when none is
 * installed. Requests and showings are made first and their events arrive at a later pump, so most
 * tests act, check that nothing was heard yet, then pump and compare the recorded words. The last
 * two tests go through the global Ads service, where a provider can be swapped even while it
 * pumps.
 */
#include "platform/ads/scripted_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// The handlers keep a reference to the list, so it must live as long as they can be called.
void listen(RewardedVideo& v, Events& events) {
    v.onLoaded = [&events] { events.push_back("loaded"); };
    v.onFailedToLoad = [&events] { events.push_back("failed"); };
    v.onRewarded = [&events] { events.push_back("rewarded"); };
    v.onClosed = [&events] { events.push_back("closed"); };
}

void listen(Interstitial& ad, Events& events) {
    ad.onLoaded = [&events] { events.push_back("loaded"); };
    ad.onFailedToLoad = [&events] { events.push_back("failed"); };
    ad.onClosed = [&events] { events.push_back("closed"); };
}

struct ScriptedAdsFixture : ::testing::Test {
    ScriptedAdProvider ads;
    // Bound to a video inside `ads`, and therefore declared after it.
    RewardedVideo& video = ads.rewardedVideo();
    Events events;

    void SetUp() override {
        listen(video, events);
        Log::setEcho(false);
        Log::clearRecent();
    }
    void TearDown() override { Log::setEcho(true); }

    // What one pump delivers (and nothing before it).
    Events pump() {
        // Events are moved out on each call, so anything found here was delivered outside a pump.
        EXPECT_TRUE(events.empty()) << "delivered outside a pump";
        ads.pump();
        return std::exchange(events, {});
    }
    // Leaves the provider set to ready, so later loads in the same test succeed as well.
    void loadVideo() {
        ads.setVideoReady(true);
        video.load("unit");
        ASSERT_EQ(pump(), Events{"loaded"});
    }
};

TEST_F(ScriptedAdsFixture, AVideoLoadsOnlyWhileReadyAndAnswersOnTheNextPump) {
    video.load("unit");
    EXPECT_TRUE(events.empty()) << "never inside the call";
    EXPECT_EQ(pump(), Events{"failed"});
    EXPECT_FALSE(video.isLoaded());

    ads.setVideoReady(true);
    video.load("unit");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(video.isLoaded()) << "loaded once the answer arrives";
    EXPECT_EQ(pump(), Events{"loaded"});
    EXPECT_TRUE(video.isLoaded());
    EXPECT_EQ(pump(), Events{});
}

TEST_F(ScriptedAdsFixture, AWatchedVideoRewardsThenClosesOnTheNextPump) {
    loadVideo();
    video.show();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(video.isLoaded()) << "a shown video is used up";
    // Both events come in one pump, the reward first; a game can rely on having granted it by the
    // time the ad closes.
    EXPECT_EQ(pump(), (Events{"rewarded", "closed"}));
    EXPECT_EQ(ads.videoShows(), 1);
    EXPECT_EQ(pump(), Events{});
}

TEST_F(ScriptedAdsFixture, ASkipAppliesToTheNextVideoOnly) {
    // Used up by the first showing: the second video is watched and rewarded without setting
    // anything back.
    ads.setNextVideoWatched(false);
    loadVideo();
    video.show();
    EXPECT_EQ(pump(), Events{"closed"});
    loadVideo();
    video.show();
    EXPECT_EQ(pump(), (Events{"rewarded", "closed"}));
}

TEST_F(ScriptedAdsFixture, ShowingWithNoVideoLoadedDoesNothing) {
    video.show();
    EXPECT_EQ(pump(), Events{});
    // A show with nothing loaded is not counted, unlike the interstitial and second network below,
    // whose shows count without an ad.
    EXPECT_EQ(ads.videoShows(), 0);
    EXPECT_TRUE(Log::contains("none loaded"));
}

TEST_F(ScriptedAdsFixture, ALoadAskedForByAHandlerAnswersOnTheFollowingPump) {
    loadVideo();
    // Replaces the recording handler from listen(), so it has to record the word itself.
    video.onClosed = [this] {
        events.push_back("closed");
        video.load("unit");  // the game preloads the next video here
    };
    video.show();
    EXPECT_EQ(pump(), (Events{"rewarded", "closed"}));
    EXPECT_FALSE(video.isLoaded());
    // The load made during the last pump is answered only now. Were it answered in the same pump,
    // a handler that loads again on each failure could keep that pump from ever ending.
    EXPECT_EQ(pump(), Events{"loaded"});
}

TEST_F(ScriptedAdsFixture, InterstitialsAndTheSecondNetworkNeverFillButCount) {
    auto ad = ads.createInterstitial("unit");
    listen(*ad, events);
    ad->load();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(pump(), Events{"failed"});
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    EXPECT_EQ(pump(), Events{});
    EXPECT_EQ(ads.interstitialRequests(), 1);
    EXPECT_EQ(ads.interstitialShows(), 1);

    VideoNetwork& network = ads.videoNetwork();
    network.initialize("game", false);
    EXPECT_FALSE(network.isReady());
    network.show();
    EXPECT_EQ(ads.networkShows(), 1);
}

TEST_F(ScriptedAdsFixture, AGoneInterstitialHearsNothingMore) {
    // Two ways to go: the first object is told to stop but still exists, the second is freed. Both
    // have a load pending, and its answer must reach neither the handlers nor the freed memory.
    auto destroyed = ads.createInterstitial("unit");
    auto released = ads.createInterstitial("unit");
    listen(*destroyed, events);
    listen(*released, events);
    destroyed->load();
    released->load();
    destroyed->destroy();
    released.reset();
    EXPECT_EQ(pump(), Events{});
    destroyed->load();
    EXPECT_EQ(pump(), Events{}) << "a destroyed interstitial no longer loads";
}

TEST_F(ScriptedAdsFixture, AHandlerMayReplaceItsOwnInterstitial) {
    std::unique_ptr<Interstitial> current = ads.createInterstitial("unit");
    auto request = [&] {
        current = ads.createInterstitial("unit");
        // Binds the reference straight to the list, so this handler depends on neither the fixture
        // pointer nor the lambda around it.
        current->onFailedToLoad = [&events = events] { events.push_back("failed again"); };
        current->load();
    };
    current->onFailedToLoad = [&] {
        events.push_back("failed");
        // Kept as the last statement: assigning `current` frees the old interstitial and its
        // handler, so nothing captured may be used after it.
        request();  // destroys the interstitial whose handler is running
    };
    current->load();
    EXPECT_EQ(pump(), Events{"failed"});
    EXPECT_EQ(pump(), Events{"failed again"});
}

TEST(Ads, AHandlerMayReplaceTheProviderWhileItPumps) {
    auto scripted = std::make_unique<ScriptedAdProvider>();
    ScriptedAdProvider& ads = *scripted;
    Ads::install(std::move(scripted));
    Events events;
    listen(ads.rewardedVideo(), events);
    // Overrides only this handler; the others still record. The reset inside it takes the provider
    // away in the middle of its own pump.
    ads.rewardedVideo().onRewarded = [&events] {
        events.push_back("rewarded");
        Ads::reset();
    };
    ads.setVideoReady(true);
    ads.rewardedVideo().load("unit");
    Ads::provider().pump();
    ads.rewardedVideo().show();
    Ads::provider().pump();
    // The "closed" that normally follows "rewarded" in the same pump is missing, as the video went
    // with its provider. `ads` must not be used any more; the check below asks the service
    // instead.
    EXPECT_EQ(events, (Events{"loaded", "rewarded"})) << "the old provider's video is gone";
    EXPECT_EQ(dynamic_cast<ScriptedAdProvider*>(&Ads::provider()), nullptr);
}

TEST(Ads, TheStubNeverHasAnAd) {
    Ads::install(std::make_unique<ScriptedAdProvider>());
    // Installing and resetting first makes the test independent of whatever provider was there
    // before.
    Ads::reset();
    AdProvider& stub = Ads::provider();
    EXPECT_EQ(dynamic_cast<ScriptedAdProvider*>(&stub), nullptr);

    Events events;
    stub.initialize("app");
    RewardedVideo& video = stub.rewardedVideo();
    listen(video, events);
    auto ad = stub.createInterstitial("unit");
    listen(*ad, events);
    video.load("unit");
    ad->load();
    EXPECT_TRUE(events.empty());
    stub.pump();
    // The stub keeps the same timing as other providers: loads fail, but at the pump and not
    // inside the call.
    EXPECT_EQ(events, (Events{"failed", "failed"}));
    EXPECT_FALSE(video.isLoaded());
    EXPECT_FALSE(ad->isLoaded());

    events.clear();
    video.show();
    ad->show();
    stub.videoNetwork().show();
    stub.pump();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(stub.videoNetwork().isReady());

    // Null is accepted and brings back the stub, like a reset.
    Ads::install(nullptr);
    EXPECT_EQ(dynamic_cast<ScriptedAdProvider*>(&Ads::provider()), nullptr);
    // The test owns this interstitial, so it can outlast the provider that made it. Nothing is
    // compared afterwards; load and pump just have to return.
    ad->load();  // outlives its provider without harm
    Ads::provider().pump();
}

}  // namespace
