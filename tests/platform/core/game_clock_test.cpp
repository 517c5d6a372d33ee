// What the rules wait on (an animation's "complete", a tween's end, a delay) happens on the same
// fixed step whatever the frame rate, and not at all while the time scale is 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/anim/animation_player.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

using namespace engine;

namespace {

// At 0.02 s a fixed step, the 0.3 s strike comes to 15 steps, which is the end the cases below
// expect. The name "clock" is what the player's skeleton field refers to.
const char* kSkeleton = R"({
  "name": "clock",
  "bones": [{"name": "root"}],
  "animations": {"strike": {"duration": 0.3, "repeat": 1}}
})";

// The fixed step on which each timed thing ended, or -1.
struct Ends {
    // The -1 also tells "never ended" apart from a real step number, which the pause test relies
    // on.
    std::int64_t strike = -1, slide = -1, delay = -1;
};

struct GameClock : ::testing::Test {
    Ends ends;
    Loop loop;

    // A fighter that starts a 0.3 s strike, a 0.5 s slide and a 0.1 s delay before the first step.
    void begin() {
        // The case loop calls begin() again on the same fixture, so the recorded ends, the loop,
        // the clock, the scene and the skeletons must all go back to their initial state here.
        ends = {};
        loop.reset();
        Time::reset();
        SceneManager::unload();
        SceneManager::clearCatalogue();
        SkeletonLibrary::clear();
        std::string error;
        SkeletonLibrary::add(parseSkeleton(kSkeleton, error));
        ASSERT_EQ(error, "");
        SceneManager::add("s", [](Scene& s) {
            auto& player = s.root().addChild("fighter").add<AnimationPlayer>();
            player.skeleton = "clock";
        });
        Scene& scene = SceneManager::loadNow("s");
        Node& fighter = *scene.root().child("fighter");
        auto& player = *fighter.get<AnimationPlayer>();
        // The listener goes on before play(), so the end of this strike cannot be missed.
        player.addCompleteListener([this](const std::string&) { ends.strike = now(); });
        player.play("strike");
        Tweens::moveLocalX(fighter, 3, 0.5f, [this] { ends.slide = now(); });
        Tweens::delay(fighter, 0.1f, [this] { ends.delay = now(); });
    }
    void TearDown() override {
        SceneManager::unload();
        SkeletonLibrary::clear();
        Time::reset();
    }
    static std::int64_t now() { return Time::fixedStepCount; }
    void run(double seconds, double frameRate) {
        // Adding 0.5 rounds to the nearest whole frame: 1.2 s at 144 Hz is 172.8, which makes 173
        // frames.
        const int frames = static_cast<int>(seconds * frameRate + 0.5);
        for (int i = 0; i < frames; ++i) loop.frame(1 / frameRate);
    }
};

TEST_F(GameClock, TimedThingsEndOnTheSameStepAtAnyFrameRateAndScale) {
    const struct {
        double frameRate;
        float timeScale;
        std::int64_t strike, slide, delay;
    } cases[] = {{50, 1, 15, 25, 5}, {60, 1, 15, 25, 5},    {144, 1, 15, 25, 5},
                 {30, 1, 15, 25, 5}, {50, 0.5f, 15, 25, 5}, {120, 0.5f, 15, 25, 5}};
    for (auto& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.frameRate) + " Hz, scale " +
                     std::to_string(c.timeScale));
        begin();
        // Set after begin(), which resets Time.
        Time::timeScale = c.timeScale;
        // Dividing by the scale keeps the game time at 1.2 s: at scale 0.5 the loop gets 2.4 s of
        // frames. That is well past the last expected end, step 25 or 0.5 s.
        run(1.2 / c.timeScale, c.frameRate);
        EXPECT_EQ(ends.strike, c.strike);
        EXPECT_EQ(ends.slide, c.slide);
        EXPECT_EQ(ends.delay, c.delay);
        EXPECT_EQ(SceneManager::current()->root().child("fighter")->position.x, 3);
    }
}

// A frame is drawn that far between the last two fixed steps: the share of a step the clock is
// past the last one. It never reaches 1 (that state is the next step's), nor creeps at scale 0.
TEST_F(GameClock, AFrameIsDrawnTheClocksShareOfAStepPastTheLastStep) {
    const struct {
        double frameRate;
        float timeScale;
        float afterFrame[3];
    } cases[] = {{60, 1, {0.8333f, 0.6667f, 0.5f}},
                 {30, 1, {0.6667f, 0.3333f, 0}},
                 {144, 1, {0.3472f, 0.6944f, 0.0417f}},
                 {50, 1, {0, 0, 0}},
                 {20, 1, {0.5f, 0, 0.5f}},
                 {60, 0.5f, {0.4167f, 0.8333f, 0.25f}},
                 {60, 0, {0, 0, 0}},
                 {2, 1, {0, 0, 0}}};  // behind: dropped
    for (auto& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.frameRate) + " Hz, scale " +
                     std::to_string(c.timeScale));
        begin();
        Time::timeScale = c.timeScale;
        for (float share : c.afterFrame) {
            loop.frame(1 / c.frameRate);
            EXPECT_NEAR(loop.interpolation(), share, 1e-3);
        }
    }
}

TEST_F(GameClock, AtTimeScaleZeroNothingTimedMoves) {
    begin();
    // Six frames make 0.1 s, so the strike and the slide are both under way and neither has ended
    // when the pause comes.
    run(0.1, 60);
    const auto& fighter = *SceneManager::current()->root().child("fighter");
    const float at = fighter.position.x, played = fighter.get<AnimationPlayer>()->time();
    Time::timeScale = 0;
    run(5, 60);
    EXPECT_EQ(fighter.position.x, at);
    EXPECT_EQ(fighter.get<AnimationPlayer>()->time(), played);
    EXPECT_EQ(ends.strike, -1);
    EXPECT_EQ(ends.slide, -1);
    Time::timeScale = 1;
    run(1, 60);
    // Ends are counted in fixed steps since begin(), so the same 15 and 25 as in an unpaused run
    // show that the 5 s pause added no step.
    EXPECT_EQ(ends.strike, 15);
    EXPECT_EQ(ends.slide, 25);
}

}  // namespace
