#pragma once
#include "platform/core/math.h"
#include "platform/core/node.h"

namespace engine::sdl {

// One pointer (a finger or the mouse) against the live scene. A press on a button that answers
// holds that button (shown pressed while the pointer stays on it) and taps it on a release over
// the same button; any other press shows the active joystick there, drags steer it and the
// release hides it. Positions are screen pixels, top-left origin.
class PointerRouter {
public:
    void press(Vec2 pixel);
    void move(Vec2 pixel);
    void release(Vec2 pixel);
    // Lets go without tapping anything (the window lost focus mid-press).
    void cancel();
    bool held() const { return held_; }

private:
    NodeRef button_;
    NodeRef joystick_;
    bool held_ = false;
};

// Held keys and the gamepad, fed to the active joystick's direct input each frame: arrows or
// WASD (or the left stick) steer, Space (or A) alone holds it still to charge.
class DirectSteer {
public:
    enum class Key { Up, Down, Left, Right, Charge };
    static constexpr float kStickDeadZone = 0.2f;

    void setKey(Key key, bool down);
    void setPad(Vec2 stick, bool chargeHeld);  // stick y up, each axis -1..1
    void releaseAll();
    // Tells the joystick what is held now; a release is told once.
    void apply();

private:
    bool keys_[5] = {};
    Vec2 stick_;
    bool padCharge_ = false;
    bool wasHeld_ = false;
};

}  // namespace engine::sdl
