// A hit-stop holds the drawn picture only: the loop owes no step while it lasts, its
// interpolation stands still, and afterwards the steps come as they would have, only later.
#include "platform/core/hit_stop.h"

#include <gtest/gtest.h>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

using namespace engine;

namespace {

struct HitStopTest : ::testing::Test {
    Loop loop;

    void SetUp() override {
        Time::reset();
        HitStop::reset();
        SceneManager::unload();
        SceneManager::clearCatalogue();
        SceneManager::add("s", [](Scene&) {});
        SceneManager::loadNow("s");
    }
    void TearDown() override {
        SceneManager::unload();
        HitStop::reset();
        Time::reset();
    }
    // One frame of the window: the hold takes its share of the wall time first.
    int frame(double seconds) { return loop.frame(HitStop::absorb(seconds)); }
};

TEST(HitStopShare, TheHoldTakesWallTimeUntilItIsSpentThenRests) {
    struct Case {
        const char* what;
        double asked, second;  // the requests, the second one after the first frame
        double frame;
        double left1, left2;  // what the first two frames leave for the clock
    };
    const Case cases[] = {
        {"no hold", 0, 0, 0.02, 0.02, 0.02},
        {"a hold shorter than a frame", 0.01, 0, 0.02, 0.01, 0.02},
        {"a hold of one and a half frames", 0.03, 0, 0.02, 0, 0.01},
        {"a shorter request keeps the longer hold", 0.04, 0.01, 0.02, 0, 0},
        {"a longer request while held stretches it", 0.03, 0.04, 0.02, 0, 0},
        {"a blow just after a hold is not held", 0.01, 0.04, 0.02, 0.01, 0.02},
        {"a blow after the rest is held", 0.01, 0.04, 0.3, 0.29, 0.26},
        {"a stall is cut short", 5, 0, 0.1, 0, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HitStop::reset();
        HitStop::request(c.asked);
        EXPECT_NEAR(HitStop::absorb(c.frame), c.left1, 1e-9);
        HitStop::request(c.second);
        EXPECT_NEAR(HitStop::absorb(c.frame), c.left2, 1e-9);
    }
    HitStop::reset();
}

TEST_F(HitStopTest, ThePictureStandsStillWhileHeldAndTheStepsComeLater) {
    constexpr double kFrame = 1.0 / 60;
    for (int i = 0; i < 7; ++i) frame(kFrame);
    const std::int64_t before = Time::fixedStepCount;
    const float drawnAt = loop.interpolation();
    HitStop::request(4 * kFrame);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame(kFrame), 0) << "frame " << i << " of the hold";
        EXPECT_FLOAT_EQ(loop.interpolation(), drawnAt);
    }
    EXPECT_EQ(Time::fixedStepCount, before);
    // Once the hold is spent the clock runs on from where it stood: 60 frames owe 50 steps.
    for (int i = 0; i < 60; ++i) frame(kFrame);
    EXPECT_EQ(Time::fixedStepCount, before + 50);
    EXPECT_NEAR(loop.interpolation(), drawnAt, 1e-4);
}

}  // namespace
