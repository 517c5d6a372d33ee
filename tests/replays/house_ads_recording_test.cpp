// A run recorded with the window's house ads: the interstitial shown at the fall, closed by its
// own control (no tap of the game's), and the ads' other answers go into the recording as they
// reached the game, whenever the worker thread gave them; the replay, with no provider, plays the
// same hash for hash.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "battle/state_digest.h"
#include "content/content.h"
#include "content/game_replay.h"
#include "platform/ads/house_ads.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/replay/answered_ads.h"
#include "platform/replay/input_hooks.h"
#include "platform/script/scenario_driver.h"
#include "platform/ui/button.h"
#include "session/session.h"

namespace qb::test {
namespace {

// A run of one heart to its fall among the fighters; `answers` lets the worker answer what was
// asked, so that the ads are loaded before the fall.
constexpr const char* kFall[] = {
    "prefs set first_info 1",
    "prefs set first_game 1",
    "prefs set role_max_hp 1",
    "prefs set role_hp 1",
    "tap btnStart",
    "step 2",
    "tap btnStart",
    "wait 0.6",
    "tap btnTalkClose",
    "answers",
    "step 2",
    "joystick hold 0 -1",
    "step 61",
    "joystick release",
    "wait 30",
};
constexpr const char* kAfter[] = {
    "tap house_ad/btn_close", "step 2", "answers", "step 2", "tap btnResult_close", "step 5",
};

struct HouseAdsRecording : ::testing::Test {
    Session session;
    void SetUp() override {
        engine::Log::setEcho(false);
        resetProcessState();
        registerContent(session);
        engine::Screen::width = 640;
        engine::Screen::height = 1136;
        engine::Random::seed(2024);
    }
    void TearDown() override {
        resetProcessState();
        engine::Log::setEcho(true);
    }
};

TEST_F(HouseAdsRecording, AnInterstitialAtTheFallIsRecordedAsItsAnswersAndReplays) {
    std::stringstream text;
    engine::Recorder recorder(text, [this] { return battleStateDigest(session); });
    engine::InputHooks hooks([&] { recorder.beforeStep(); },
                             [&](engine::Button& b) { recorder.tapped(b); },
                             [&](engine::PauseRequest::Ask ask) { recorder.paused(ask); });
    engine::HouseAdProvider* house = nullptr;
    engine::DriverHooks driverHooks;
    driverHooks.startGame = [&] {
        recorder.begin();
        engine::SceneManager::loadNow("Main");
    };
    driverHooks.recording = true;
    driverHooks.wrapAds = [&](std::unique_ptr<engine::AdProvider>) {
        engine::HouseAdSettings settings;
        settings.answerSeconds = 0;
        settings.caps = {0, 0, 0};  // a first run's fall, which the caps would spare
        auto live = std::make_unique<engine::HouseAdProvider>(settings);
        house = live.get();
        return std::make_unique<engine::AnsweredAds>(
            std::move(live), [&](const engine::AdAnswer& a) { recorder.answered(a); });
    };
    engine::ScenarioDriver driver(driverHooks);
    std::ostringstream out;
    auto run = [&](const char* line) {
        if (std::string(line) == "answers")
            house->waitForAnswers();
        else
            EXPECT_EQ(driver.execute(line, out), "") << line;
    };
    for (const char* line : kFall) run(line);
    ASSERT_NE(house->overlay(), nullptr) << "the interstitial shows over the fall";
    for (const char* line : kAfter) run(line);
    recorder.finish();

    const std::string recorded = text.str();
    for (const char* line : {"\nad network loaded\n", "\nad interstitial 0 loaded\n",
                             "\nad interstitial 0 closed\n", "\nad interstitial 1 loaded\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line;
    EXPECT_EQ(recorded.find("house_ad"), std::string::npos) << "the ad's own control is no tap";
    std::istringstream in(recorded);
    const engine::RecordingRead read = engine::readRecording(in);
    ASSERT_TRUE(read.recording) << read.error;

    resetProcessState();
    Session replayed;
    registerContent(replayed);
    EXPECT_EQ(replayGame(replayed, *read.recording, true, nullptr).desync, "");
}

}  // namespace
}  // namespace qb::test
