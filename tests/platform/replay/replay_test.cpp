// A run recorded through the hooks replays the same, bit for bit, at one step a frame; a changed
// rule or a missing button is reported as the first desync.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/input/pause_request.h"
#include "platform/prefs/pref_store.h"
#include "platform/replay/input_hooks.h"
#include "platform/replay/recorder.h"
#include "platform/replay/replay_player.h"
#include "platform/replay/state_hash.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

using namespace engine;

namespace {

// Adds the joystick's speed values to `x` every step, times `gain`, and keeps the axis values
// as printed in `axes`: the rules a replay must follow, bit for bit.
struct Mover : Component {
    float* x;
    std::string* axes;
    float gain;
    Mover(float* x, std::string* axes, float gain) : x(x), axes(axes), gain(gain) {}
    void fixedUpdate() override {
        const Joystick* stick = Joystick::current();
        if (!stick) return;
        *x += (stick->speedValueX() + stick->speedValueY()) * gain;
        *axes = Fields::format(stick->axisX()) + " " + Fields::format(stick->axisY());
    }
};

// A canvas with two buttons both named "btn" (under "left" and "right"), one an ad service drew
// ("ad", whose taps are not recorded) and a joystick; a pause request is heard as a press of "p".
struct ReplayFixture : ::testing::Test {
    float x = 0, gain = 1;
    std::string pressed, axes;

    void SetUp() override {
        Log::setEcho(false);
        SceneManager::unload();
        SceneManager::clearCatalogue();
        Fields::clear();
        Fields::addFloat("Test.x", &x);
        Fields::addString("Test.pressed", &pressed);
        Fields::addString("Test.axes", &axes);
        Screen::width = 640;
        Screen::height = 1136;
        SceneManager::add("test", [this](Scene& s) { build(s.root()); });
    }
    void TearDown() override {
        PauseRequest::clear();
        SceneManager::unload();
        SceneManager::clearCatalogue();
        Fields::clear();
        Time::reset();
        Log::setEcho(true);
    }

    void build(Node& root) {
        root.add<Mover>(&x, &axes, gain);
        Node& ui = root.addChild("ui");
        ui.add<Canvas>();
        for (const char* side : {"left", "right"}) {
            Node& b = ui.addChild(side).addChild("btn");
            b.add<Button>().onClick = [this, side] {
                pressed += side[0];
                Time::timeScale = 1;  // a panel that stops the game goes with its tap
            };
        }
        Button& ad = ui.addChild("ad").add<Button>();
        ad.recorded = false;
        ad.onClick = [] {};
        PauseRequest::listen([this](PauseRequest::Ask ask) {
            pressed += ask == PauseRequest::Ask::Toggle ? 't' : 'p';
        });
        Joystick& stick = ui.addChild("joysk").add<Joystick>();
        stick.speedX = 3;
        stick.speedY = 2;
    }

    void fresh() {
        SceneManager::unload();
        Time::reset();
        x = 0;
        pressed.clear();
    }

    static Button& button(const char* side) {
        return *SceneManager::current()->root().findDeep(side)->findDeep("btn")->get<Button>();
    }

    // 150 steps at 60 frames a second: taps between frames (the one of frame 90 comes before step
    // 76, a pause request and a pause key after it), the thumb dragged round and beyond the rim
    // from frame 20 (step 17), then a held key; the ad's own button is tapped too.
    std::string record() {
        fresh();
        std::stringstream text;
        Recorder recorder(text);
        InputHooks hooks([&] { recorder.beforeStep(); }, [&](Button& b) { recorder.tapped(b); },
                         [&](PauseRequest::Ask ask) { recorder.paused(ask); });
        recorder.begin();
        SceneManager::loadNow("test");
        Loop loop;
        UiInput::tap(button("left"));
        for (int frame = 0; Time::fixedStepCount < 150; ++frame) {
            Joystick& stick = *Joystick::current();
            if (frame == 20) stick.pointerDown({10, 10});
            if (frame > 20)
                stick.pointerMove(
                    {10 + 400 * std::cos(frame * 0.37f), 10 + 400 * std::sin(frame * 0.37f)});
            if (frame == 90) UiInput::tap(button("right"));
            if (frame == 90) PauseRequest::raise();
            if (frame == 90) PauseRequest::toggle();
            if (frame == 100)
                UiInput::tap(*SceneManager::current()->root().findDeep("ad")->get<Button>());
            if (frame == 150) stick.pointerUp();
            // A diagonal whose clamp to the unit circle, clamped again, moves by a bit.
            if (frame == 155) stick.setDirect(true, 0.42f, 0.94f);
            loop.frame(1.0 / 60);
        }
        UiInput::tap(button("left"));
        recorder.finish();
        return text.str();
    }

    ReplayOutcome replay(const std::string& text, const std::function<void()>& afterLoad = {}) {
        fresh();
        std::istringstream in(text);
        const RecordingRead read = readRecording(in);
        EXPECT_TRUE(read.recording) << read.error;
        if (!read.recording) return {};
        installRecordedStart(read.recording->start);
        ReplayPlayer player(*read.recording, true);
        InputHooks hooks([&] { player.beforeStep(); }, {});
        SceneManager::loadNow("test");
        if (afterLoad) afterLoad();
        Loop loop;
        return player.play(loop, 0, {});
    }
};

TEST_F(ReplayFixture, ARecordedRunReplaysBitForBit) {
    const std::string text = record();
    const float recordedX = x;
    const std::string recordedPresses = pressed;
    EXPECT_NE(text.find("\ntap left/btn\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ntap right/btn\npause\npause toggle\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("tap ad"), std::string::npos);
    EXPECT_NE(text.find("\nhash 100 "), std::string::npos);

    const ReplayOutcome outcome = replay(text);
    EXPECT_EQ(outcome.desync, "");
    EXPECT_EQ(outcome.hashes.size(), 2u);
    EXPECT_EQ(x, recordedX);
    EXPECT_EQ(pressed, recordedPresses);
    EXPECT_EQ(pressed, "lrptl");
}

TEST_F(ReplayFixture, TheFirstStepThatGoesAnotherWayIsReported) {
    const std::string text = record();
    gain = 1.5f;
    const ReplayOutcome changedRule = replay(text);
    EXPECT_EQ(changedRule.desync.rfind("desync after step 50: state hash ", 0), 0u)
        << changedRule.desync;
    gain = 1;
    std::string renamed = text;
    renamed.replace(renamed.find("tap right/btn"), 13, "tap right/ok");
    EXPECT_EQ(replay(renamed).desync,
              "desync before step 76: cannot tap right/ok: no active node named \"ok\" below "
              "ui/right");
}

TEST_F(ReplayFixture, ATapOnAButtonThatHoldsOffWaitsWhileTheGameStandsStill) {
    const std::string text = record();
    const float recordedX = x;
    // The first tap meets a panel that stops the game and takes no tap for a moment: the replay
    // waits out the moment, as the player did, and plays on bit for bit.
    auto heldOffPanel = [](float timeScale) {
        return [timeScale] {
            Time::timeScale = timeScale;
            UiInput::holdOff(SceneManager::current()->root(), 0.3);
        };
    };
    const ReplayOutcome waited = replay(text, heldOffPanel(0));
    EXPECT_EQ(waited.desync, "");
    EXPECT_EQ(x, recordedX);
    EXPECT_EQ(pressed, "lrptl");
    EXPECT_GE(Time::realTime, 0.3);
    // While the game runs, waiting would put steps before the tap: that is a desync.
    EXPECT_EQ(replay(text, heldOffPanel(1)).desync,
              "desync before step 1: a button held off taps while the game ran");
}

}  // namespace
