/*
 * Drives pointer, key and pad input against a loaded scene and checks what the button and joystick
 * make of it. A press is claimed either by the button under it or by the joystick, and that choice
 * lasts until release, whatever the pointer crosses meanwhile. Pointer positions are in pixels
 * with y down, while the canvas has y up from the centre. Keys and pads take a separate path:
 * their state is set first and reaches the joystick on apply().
 */
#include "platform/sdl/pointer_router.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace engine::sdl {
namespace {

// A 640 x 1136 screen (one pixel a canvas unit) with a 200 x 100 button at canvas (0, 300), which
// is pixels 220..420 across and 218..318 down, and a joystick.
class PointerRouting : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 640;
        Screen::height = 1136;
        // The builder and the click handler capture the fixture, so TearDown must unload the scene
        // and clear the catalogue before the fixture goes away. The button and joystick pointers
        // are set while the scene loads.
        SceneManager::add("Pointer", [this](Scene& s) {
            Node& ui = s.root().addChild("ui");
            ui.add<Canvas>();
            Node& b = ui.addChild("btn");
            b.position = {0, 300, 0};
            button = &b.add<Button>();
            button->size = {200, 100};
            button->onClick = [this] { ++taps; };
            joystick = &ui.addChild("stick").add<Joystick>();
        });
        SceneManager::loadNow("Pointer");
    }
    void TearDown() override {
        SceneManager::unload();
        SceneManager::clearCatalogue();
    }
    PointerRouter router;
    Button* button = nullptr;
    Joystick* joystick = nullptr;
    int taps = 0;
};

TEST_F(PointerRouting, ReleaseOnTheSameButtonTaps) {
    router.press({300, 250});
    EXPECT_TRUE(button->pressed);
    EXPECT_EQ(taps, 0);
    // The release point differs from the press point on purpose: it only has to lie on the same
    // button.
    router.release({320, 260});
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(joystick->shown());
}

TEST_F(PointerRouting, SlidingOffTheButtonCancelsTheTap) {
    router.press({300, 250});
    router.move({300, 600});
    EXPECT_FALSE(button->pressed);
    router.move({300, 260});
    EXPECT_TRUE(button->pressed);
    // The last move was back on the button, so a tap is refused only if release judges its own
    // position and not the one from the last move.
    router.release({300, 600});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(joystick->shown());  // a press that began on a button never steers
}

TEST_F(PointerRouting, PressElsewhereShowsTheJoystickThereUntilRelease) {
    router.press({320, 868});  // canvas (0, -300)
    EXPECT_TRUE(joystick->shown());
    EXPECT_EQ(joystick->origin(), (Vec2{0, -300}));
    // 100 pixels right of the origin, which is also 100 canvas units on this screen.
    router.move({420, 868});
    EXPECT_GT(joystick->axisX(), 0.5f);
    router.release({420, 868});
    EXPECT_FALSE(joystick->shown());
    EXPECT_EQ(taps, 0);
}

TEST_F(PointerRouting, AButtonThatStopsAnsweringIsNotTapped) {
    router.press({300, 250});
    // Whether the button answers is looked at again on release, and the pressed state must be
    // cleared even when no tap follows.
    button->clickable = false;
    router.release({300, 250});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(button->pressed);
}

TEST_F(PointerRouting, KeysSteerAndSpaceHoldsStill) {
    DirectSteer steer;
    steer.setKey(DirectSteer::Key::Left, true);
    steer.setKey(DirectSteer::Key::Up, true);
    steer.apply();
    EXPECT_TRUE(joystick->shown());
    // A diagonal scaled to unit length has about 0.71 on each axis, so the 0.5 limits accept it
    // with room to spare.
    EXPECT_LT(joystick->axisX(), -0.5f);
    EXPECT_GT(joystick->axisY(), 0.5f);
    steer.setKey(DirectSteer::Key::Left, false);
    steer.setKey(DirectSteer::Key::Up, false);
    steer.setKey(DirectSteer::Key::Charge, true);
    steer.apply();
    // The charge key alone holds the joystick without a direction: shown, but not dragged. Letting
    // go of it as the last key hides the stick.
    EXPECT_TRUE(joystick->shown());
    EXPECT_FALSE(joystick->dragged());
    steer.setKey(DirectSteer::Key::Charge, false);
    steer.apply();
    EXPECT_FALSE(joystick->shown());
}

TEST_F(PointerRouting, StickInsideItsDeadZoneHoldsNothing) {
    DirectSteer steer;
    // About 0.14 from the centre, which must count as no input at all.
    steer.setPad({0.1f, -0.1f}, false);
    steer.apply();
    EXPECT_FALSE(joystick->shown());
    steer.setPad({0, -1}, false);
    steer.apply();
    // The pad's y has the sign of the joystick's axis: -1 steers down.
    EXPECT_LT(joystick->axisY(), -0.5f);
}

}  // namespace
}  // namespace engine::sdl
