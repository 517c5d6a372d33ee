// A fight recorded at one fixed step a frame plays the same at 30, 60 and 144 frames a second:
// the same state hashes after the same fixed steps, whatever the frames in between.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "battle/state_digest.h"
#include "content/content.h"
#include "platform/ads/ad_service.h"
#include "platform/core/loop.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/replay/input_hooks.h"
#include "platform/replay/recorder.h"
#include "platform/replay/replay_player.h"
#include "platform/script/scenario_driver.h"
#include "platform/ui/button.h"
#include "session/session.h"

namespace qb::test {
namespace {

// Title, camp, the taunt closed, then about twenty seconds of steering, charging and releasing,
// with hearts enough to last them among the fighters' blows.
constexpr const char* kFight = R"(
prefs set first_info 1
prefs set first_game 1
prefs set role_max_hp 20
prefs set role_hp 20
tap btnStart
step 2
tap btnStart
wait 0.6
expect Time.timeScale == 0
tap btnTalkClose
joystick hold 0 -1
step 40
joystick release
step 10
joystick press
step 65
joystick release
step 80
joystick hold -0.6 0.3
step 70
joystick press
step 70
joystick release
step 90
joystick hold 0.8 0.5
step 60
joystick press
step 62
joystick release
step 120
joystick hold 0.2 -0.9
step 80
joystick press
step 66
joystick release
step 100
joystick hold -0.3 -0.6
step 60
)";

struct FrameRate : ::testing::Test {
    Session session;

    void SetUp() override { freshGame(); }
    void TearDown() override { resetProcessState(); }

    // A new session of play, as a new process would start it.
    void freshGame() {
        resetProcessState();
        session = Session{};
        registerContent(session);
        engine::Screen::width = 640;
        engine::Screen::height = 1136;
        engine::Random::seed(7);
    }

    engine::Recording recordFight() {
        std::stringstream text;
        engine::Recorder recorder(text, [this] { return battleStateDigest(session); });
        engine::InputHooks hooks([&] { recorder.beforeStep(); },
                                 [&](engine::Button& b) { recorder.tapped(b); });
        engine::DriverHooks driverHooks;
        driverHooks.startGame = [&] {
            recorder.begin();
            engine::SceneManager::loadNow("Main");
        };
        driverHooks.recording = true;
        std::istringstream script(kFight);
        std::ostringstream out, err;
        EXPECT_EQ(engine::ScenarioDriver(driverHooks).run(script, "fight", out, err), 0)
            << err.str();
        recorder.finish();
        engine::RecordingRead read = engine::readRecording(text);
        EXPECT_TRUE(read.recording) << read.error;
        return read.recording.value_or(engine::Recording{});
    }

    engine::ReplayOutcome playAt(const engine::Recording& recording, double hz) {
        freshGame();
        engine::installRecordedStart(recording.start);
        engine::ReplayPlayer player(recording, true, [this] { return battleStateDigest(session); });
        engine::InputHooks hooks([&] { player.beforeStep(); }, {});
        engine::SceneManager::loadNow("Main");
        engine::Loop loop;
        return player.play(loop, 1 / hz, [] { engine::Ads::provider().pump(); });
    }
};

TEST_F(FrameRate, AFightHashesTheSameAfterTheSameStepsAt30And60And144Hz) {
    const engine::Recording fight = recordFight();
    // The script's step lines add up to 975, so a much shorter list means that the fight broke off
    // early. It also keeps the comparison loop below from passing with nothing to compare.
    ASSERT_GE(fight.checkpoints.size(), 19u);  // about twenty seconds of game time
    for (const double hz : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(hz);
        const engine::ReplayOutcome played = playAt(fight, hz);
        EXPECT_EQ(played.desync, "");
        // Must end the test on a mismatch, since the loop indexes both lists with the one counter.
        ASSERT_EQ(played.hashes.size(), fight.checkpoints.size());
        for (std::size_t i = 0; i < played.hashes.size(); ++i) {
            // Comparing the step counts too tells a checkpoint taken at another moment from a
            // state that really differs.
            EXPECT_EQ(played.hashes[i].steps, fight.checkpoints[i].steps);
            EXPECT_EQ(played.hashes[i].hash, fight.checkpoints[i].hash) << "checkpoint " << i;
        }
    }
}

}  // namespace
}  // namespace qb::test
