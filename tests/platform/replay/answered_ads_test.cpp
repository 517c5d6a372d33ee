// The ads of a recorded run: the game hears the live provider's events as answers, in order, and
// the same answers given again in a replay, with no provider, tell the game the same.
#include "platform/replay/answered_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/house_ads.h"
#include "platform/ads/house_overlay.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"

using namespace engine;

namespace {

using From = AdAnswer::From;
using What = AdAnswer::What;

// The game's side: it asks as the ad rewards do and writes down what it was told.
struct Game {
    // Events and looks go into one list in the order they happen, so comparing two lists also
    // checks when a state changed, not just that it did.
    std::vector<std::string> heard;
    std::unique_ptr<Interstitial> interstitial;

    // Sets the callbacks before asking for the loads, so no answer can arrive unheard. They
    // capture `this`, so the Game must stay where it is while answers can still come. The network
    // gets no callback: its state shows up in look alone.
    void start(AdProvider& ads) {
        ads.videoNetwork().initialize("net", false);
        RewardedVideo& v = ads.rewardedVideo();
        v.onLoaded = [this] { heard.push_back("video loaded"); };
        v.onFailedToLoad = [this] { heard.push_back("video failed"); };
        v.onRewarded = [this] { heard.push_back("video rewarded"); };
        v.onClosed = [this] { heard.push_back("video closed"); };
        interstitial = ads.createInterstitial("unit");
        interstitial->onLoaded = [this] { heard.push_back("interstitial loaded"); };
        interstitial->onClosed = [this] { heard.push_back("interstitial closed"); };
        interstitial->load();
        v.load("unit");
    }
    // What it can read at any time.
    void look(AdProvider& ads) {
        // One entry per look, with a word for whatever is ready in the fixed order video,
        // interstitial, network; "looked:" alone means nothing is ready.
        heard.push_back(std::string("looked:") + (ads.rewardedVideo().isLoaded() ? " video" : "") +
                        (interstitial->isLoaded() ? " interstitial" : "") +
                        (ads.videoNetwork().isReady() ? " network" : ""));
    }
};

struct AnsweredAdsFixture : ::testing::Test {
    void SetUp() override {
        Log::setEcho(false);
        Time::reset();
        Screen::width = 640;
        Screen::height = 1136;
        SceneManager::add("AdHost", [](Scene& s) { s.root().addChild("ui").add<Canvas>(); });
        SceneManager::loadNow("AdHost");
    }
    void TearDown() override {
        SceneManager::unload();
        SceneManager::clearCatalogue();
        // The test sets Time::realTime by hand, so the clock is put back for the next one.
        Time::reset();
        Log::setEcho(true);
    }
};

TEST_F(AnsweredAdsFixture, AReplayOfTheAnswersTellsTheGameWhatTheLiveAdsToldIt) {
    HouseAdSettings settings;
    // With no delay, the first pump, at time 0, can already bring the three loads.
    settings.answerSeconds = 0;
    settings.videoSeconds = 10;
    // The interstitial shown at 0 is closed at 4, past these 3 seconds; the video shown at 4 is
    // pumped at 14, just as its 10 seconds are over.
    settings.closableSeconds = 3;
    settings.caps = {0, 0, 0};  // shown at once, as no run ended
    auto house = std::make_unique<HouseAdProvider>(settings);
    // Taken before the unique_ptr is moved into `recorded`; the provider keeps its address, so the
    // test can still reach its overlay.
    HouseAdProvider& live = *house;
    std::vector<AdAnswer> answers;
    AnsweredAds recorded(std::move(house), [&](const AdAnswer& a) { answers.push_back(a); });
    Game played;
    // The clock is set before the pump, so that rewards and closes are judged at `now`; the look
    // comes last and shows the state after the answers.
    auto pumpAt = [&](double now) {
        live.waitForAnswers();
        Time::realTime = now;
        recorded.pump();
        played.look(recorded);
    };
    played.start(recorded);
    played.look(recorded);
    pumpAt(0);
    // A shown interstitial stops counting as loaded at once: the next look, with no pump between,
    // no longer lists it.
    played.interstitial->show();
    played.look(recorded);
    pumpAt(4);
    live.overlay()->close();
    pumpAt(4);
    recorded.rewardedVideo().show();
    pumpAt(14);
    live.overlay()->close();
    pumpAt(15);

    // The one interstitial has number 0. The three loads come from the first pump, the other three
    // answers from one pump each.
    const std::vector<AdAnswer> expected{
        {From::Interstitial, 0, What::Loaded}, {From::Video, 0, What::Loaded},
        {From::Network, 0, What::Loaded},      {From::Interstitial, 0, What::Closed},
        {From::Video, 0, What::Rewarded},      {From::Video, 0, What::Closed},
    };
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(played.heard,
              (std::vector<std::string>{
                  "looked:", "interstitial loaded", "video loaded",
                  "looked: video interstitial network", "looked: video network",
                  "looked: video network", "interstitial closed", "looked: video network",
                  "video rewarded", "looked: network", "video closed", "looked: network"}));

    // The replay: no provider, the answers between the same looks.
    AnsweredAds replayed(nullptr, {});
    Game again;
    // This must come before the first answer, because it creates interstitial 0; an answer to an
    // interstitial that does not exist is refused.
    again.start(replayed);
    again.look(replayed);
    for (const AdAnswer& a : {expected[0], expected[1], expected[2]})
        EXPECT_EQ(replayed.answer(a), "");
    again.look(replayed);
    again.interstitial->show();
    // Two looks in a row: the first stands for the one after show, the second for the pump at 4,
    // which brought no answer.
    again.look(replayed);
    again.look(replayed);
    EXPECT_EQ(replayed.answer(expected[3]), "");
    again.look(replayed);
    replayed.rewardedVideo().show();
    EXPECT_EQ(replayed.answer(expected[4]), "");
    again.look(replayed);
    EXPECT_EQ(replayed.answer(expected[5]), "");
    again.look(replayed);
    EXPECT_EQ(again.heard, played.heard);
}

// answer returns an empty text when it delivers and the reason when it refuses. Interstitials are
// numbered from 0 as they are created, and the second stays number 1 after the first is gone.
TEST_F(AnsweredAdsFixture, AnAnswerNoAdOfTheGameCouldReceiveIsRefused) {
    AnsweredAds ads(nullptr, {});
    EXPECT_EQ(ads.answer({From::Interstitial, 0, What::Loaded}),
              "interstitial 0 is not there to answer");
    auto first = ads.createInterstitial("unit");
    auto second = ads.createInterstitial("unit");
    // The object is still held by `first`, yet from here on its number is refused.
    first->destroy();
    struct Case {
        AdAnswer answer;
        std::string refusal;
    };
    // Interstitial 1 is alive, so its refused reward is down to the kind of answer and not to a
    // missing ad. The last case is accepted and leaves `second` loaded for the check below.
    for (const Case& c : {
             Case{{From::Interstitial, 0, What::Loaded}, "interstitial 0 is not there to answer"},
             Case{{From::Interstitial, 2, What::Closed}, "interstitial 2 is not there to answer"},
             Case{{From::Interstitial, 1, What::Rewarded}, "an interstitial rewards nothing"},
             Case{{From::Network, 0, What::Closed}, "the network is loaded or fails"},
             Case{{From::Interstitial, 1, What::Loaded}, ""},
         })
        EXPECT_EQ(ads.answer(c.answer), c.refusal) << adAnswerText(c.answer);
    EXPECT_TRUE(second->isLoaded());
    // Deleting the object without calling destroy withdraws its number as well.
    second.reset();
    EXPECT_EQ(ads.answer({From::Interstitial, 1, What::Closed}),
              "interstitial 1 is not there to answer");
}

}  // namespace
