/*
 * Drives a joystick by pointer and by direct input and checks the axes, thumb and pressed state it
 * reports. Each test loads a fresh scene from the catalogue, with the stick below a parent that
 * can be switched off. Offsets are measured from where the pointer went down and divided by the
 * radius of 100. Scenes, catalogue and time are static, so they are cleared before the next test
 * builds on them.
 */
#include "platform/input/joystick.h"

#include <gtest/gtest.h>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

using namespace engine;

namespace {

struct JoystickFixture : ::testing::Test {
    // Owned by the loaded scene, so it dangles once that scene is unloaded.
    Joystick* stick = nullptr;
    Loop loop;

    void SetUp() override {
        // Undoes a time scale of 0 left behind by an earlier test, as TearDown() does not touch
        // the time.
        Time::reset();
        SceneManager::unload();
        SceneManager::clearCatalogue();
        SceneManager::add("arena", [](Scene& s) {
            s.root().addChild("ui").addChild("joysk").add<Joystick>().radius = 100;
        });
        stick = SceneManager::loadNow("arena").root().findDeep("joysk")->get<Joystick>();
    }
    void TearDown() override {
        SceneManager::unload();
        SceneManager::clearCatalogue();
    }
    Node& node() { return stick->node(); }
};

TEST_F(JoystickFixture, PointerOffsetOverRadiusGivesTheAxes) {
    EXPECT_FALSE(stick->shown());
    stick->pointerDown({200, -100});
    EXPECT_TRUE(stick->shown());
    EXPECT_FALSE(stick->dragged());
    EXPECT_EQ(stick->origin(), (Vec2{200, -100}));
    // The offset is (50, -25), which over 100 gives 0.5 and -0.25.
    stick->pointerMove({250, -125});
    EXPECT_TRUE(stick->dragged());
    EXPECT_FLOAT_EQ(stick->axisX(), 0.5f);
    EXPECT_FLOAT_EQ(stick->axisY(), -0.25f);
    stick->pointerUp();
    EXPECT_FALSE(stick->shown());
    EXPECT_FLOAT_EQ(stick->axisX(), 0);
}

TEST_F(JoystickFixture, AxesAreClampedToTheUnitCircleAndTheThumbToTheRim) {
    stick->pointerDown({0, 0});
    // The offset is 500 long, so it shrinks to length 1: 300/500 and 400/500. The thumb is that
    // direction times the radius, (60, 80).
    stick->pointerMove({300, 400});
    EXPECT_FLOAT_EQ(stick->axisX(), 0.6f);
    EXPECT_FLOAT_EQ(stick->axisY(), 0.8f);
    EXPECT_FLOAT_EQ(stick->thumb().x, 60);
    EXPECT_FLOAT_EQ(stick->thumb().y, 80);

    stick->setDirect(true, 1, 1);  // direct input clamps the same way (the pointer still wins)
    stick->pointerUp();
    EXPECT_FLOAT_EQ(stick->axisX(), std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(stick->axisY(), std::sqrt(0.5f));
}

TEST_F(JoystickFixture, DeadZoneHoldsStillButShown) {
    stick->deadZone = 0.08f;
    stick->pointerDown({0, 0});
    stick->pointerMove({6, 5});  // 7.8 units of 100: inside the dead zone
    EXPECT_TRUE(stick->shown());
    EXPECT_FALSE(stick->dragged());
    EXPECT_EQ(stick->axisX(), 0);
    EXPECT_EQ(stick->axisY(), 0);
    // 9 of 100 is past the 0.08 limit, and the axis reads the plain 0.09: it is not rescaled to
    // begin at zero where the dead zone ends.
    stick->pointerMove({0, 9});
    EXPECT_TRUE(stick->dragged());
    EXPECT_FLOAT_EQ(stick->axisY(), 0.09f);
}

TEST_F(JoystickFixture, SpeedValuesAreAxisTimesSpeedTimesFixedDelta) {
    stick->speedX = 3;
    stick->speedY = 2;
    stick->setDirect(true, -0.6f, 0.8f);
    EXPECT_FLOAT_EQ(stick->speedValueX(), -0.6f * 3 * Time::fixedDeltaTime);
    EXPECT_FLOAT_EQ(stick->speedValueY(), 0.8f * 2 * Time::fixedDeltaTime);
    stick->setDirect(true, 0, 0);  // pressed and held still
    EXPECT_TRUE(stick->shown());
    EXPECT_FALSE(stick->dragged());
    EXPECT_EQ(stick->speedValueX(), 0);
    // The pressed flag decides, whatever axes come with it.
    stick->setDirect(false, 1, 1);
    EXPECT_FALSE(stick->shown());
}

TEST_F(JoystickFixture, InactiveJoystickIsHiddenAndIgnoresInput) {
    stick->setDirect(true, 1, 0);
    node().parent()->setActive(false);
    EXPECT_FALSE(stick->shown());
    EXPECT_EQ(stick->axisX(), 0);
    EXPECT_EQ(Joystick::current(), nullptr);
    stick->pointerDown({0, 0});
    EXPECT_FALSE(stick->shown());
}

TEST_F(JoystickFixture, SwitchOffReleasesEvenWhileTimeStandsStill) {
    loop.frame(Time::fixedDeltaTime);  // started: the scene watches it from now on
    for (float scale : {1.0f, 0.0f}) {
        Time::timeScale = scale;
        stick->pointerDown({0, 0});
        stick->pointerMove({50, 0});
        node().setActive(false);
        loop.frame(Time::fixedDeltaTime);
        // Switched on again before the check, because an inactive stick reads as hidden even if
        // its press was never released.
        node().setActive(true);
        EXPECT_FALSE(stick->shown()) << "time scale " << scale;
        stick->setDirect(true, 0, 1);  // a new press after the switch-on holds again
        loop.frame(Time::fixedDeltaTime);
        EXPECT_TRUE(stick->dragged()) << "time scale " << scale;
        // Lets go of the direct press so that the next time scale starts from a free stick.
        stick->release();
    }
}

TEST_F(JoystickFixture, NonFiniteDirectInputCountsAsCentred) {
    // Scaling such values to unit length would yield NaN, which would spread into the speeds.
    stick->setDirect(true, std::nanf(""), INFINITY);
    EXPECT_TRUE(stick->shown());
    EXPECT_EQ(stick->axisX(), 0);
    EXPECT_EQ(stick->axisY(), 0);
}

TEST_F(JoystickFixture, CurrentIsTheFirstActiveJoystickOfTheLiveScene) {
    Node& second = SceneManager::current()->root().addChild("second");
    Joystick& other = second.add<Joystick>();
    EXPECT_EQ(Joystick::current(), stick);
    node().setActive(false);
    EXPECT_EQ(Joystick::current(), &other);
    // No frame runs after this, yet the destroyed stick must already be passed over.
    second.destroy();
    EXPECT_EQ(Joystick::current(), nullptr);
    SceneManager::unload();
    EXPECT_EQ(Joystick::current(), nullptr);
}

}  // namespace
