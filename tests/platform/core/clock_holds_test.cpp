/*
 * Checks that named holds stop the shared time scale and that it runs again once the last one
 * goes. The first tests drive a local ClockHolds and read the result from Time::timeScale, which
 * the fixture resets beforehand; the last goes through SceneManager scene loads instead.
 */
#include "platform/core/clock_holds.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {
namespace {

struct ClockHoldsTest : ::testing::Test {
    void SetUp() override { Time::reset(); }
    void TearDown() override { SceneManager::unload(); }
};

TEST_F(ClockHoldsTest, TimeRunsOnlyWhileNobodyHoldsItAndEachHolderLetsGoOfItsOwn) {
    ClockHolds clock;
    struct Move {
        const char* what;
        bool hold;
        float scaleAfter;
    };
    // A pause over a taunt, the taunt closed under the pause, then the pause resumed.
    const Move moves[] = {
        {"taunt", true, 0},   {"paused", true, 0}, {"taunt", false, 0},
        {"taunt", false, 0},  // a second let-go of a reason that holds nothing changes nothing
        {"paused", false, 1},
    };
    for (const Move& m : moves) {
        m.hold ? clock.hold(m.what) : clock.release(m.what);
        EXPECT_EQ(Time::timeScale, m.scaleAfter) << (m.hold ? "hold " : "release ") << m.what;
    }
}

TEST_F(ClockHoldsTest, HoldsAreCountedPerReason) {
    ClockHolds clock;
    clock.hold("tip");
    clock.hold("tip");
    clock.release("tip");
    // Two holds less one release leave one, so the clock is still stopped.
    EXPECT_TRUE(clock.heldBy("tip"));
    EXPECT_EQ(Time::timeScale, 0);
    clock.hold("tip");
    // The count is back at two here, so a single release would leave the scale at 0.
    clock.releaseAll("tip");
    EXPECT_FALSE(clock.held());
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(ClockHoldsTest, TheScaleAppliesOnlyOnceNobodyHolds) {
    ClockHolds clock;
    clock.hold("offer");
    // Set during a hold, 0.5 has to wait for the release below.
    clock.setScale(0.5f);
    EXPECT_EQ(Time::timeScale, 0);
    clock.release("offer");
    EXPECT_EQ(Time::timeScale, 0.5f);
}

TEST_F(ClockHoldsTest, ANewSceneStartsWithItsTimeRunning) {
    SceneManager::add("clock_holds.held", [](Scene& s) { ClockHolds::of(s).hold("panel"); });
    SceneManager::add("clock_holds.next", [](Scene&) {});
    SceneManager::loadNow("clock_holds.held");
    // Unless the clock is stopped here, the 1 expected after the next load proves nothing.
    ASSERT_EQ(Time::timeScale, 0);
    SceneManager::loadNow("clock_holds.next");
    EXPECT_EQ(Time::timeScale, 1) << "the held scene's holds went with it";
}

}  // namespace
}  // namespace engine
