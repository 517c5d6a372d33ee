/*
 * Turns one pointer's events into button presses, taps and joystick drags, and held keys or a pad
 * into the joystick's direct input. A press picks one owner at most, a button before the joystick,
 * and keeps a reference to its node; move, release and cancel resolve that reference afresh. Key
 * and pad setters only record state, which reaches the joystick when apply() runs.
 */
#include "platform/sdl/pointer_router.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_focus.h"

namespace engine::sdl {

namespace {
Button* buttonOf(const NodeRef& ref) {
    return ref ? ref->get<Button>() : nullptr;
}
Joystick* joystickOf(const NodeRef& ref) {
    return ref ? ref->get<Joystick>() : nullptr;
}

// Asks the scene which button it finds at the pixel instead of testing b's own box, so the pointer
// counts as over b only where a press would pick b.
bool over(Button& b, Vec2 pixel) {
    Scene* scene = SceneManager::current();
    return scene && UiInput::buttonAt(*scene, pixel) == &b;
}

Vec2 canvasPoint(const Joystick& j, Vec2 pixel) {
    const Canvas* c = Canvas::of(j.node());
    return c ? c->screenToCanvas(pixel) : pixel;
}
}  // namespace

void PointerRouter::press(Vec2 pixel) {
    Scene* scene = SceneManager::current();
    // A second press while one is held is dropped, so the first owner still gets its release.
    if (held_ || !scene) return;
    held_ = true;
    UiFocus::hide();  // a pointer player sees no keyboard focus
    if (Button* b = UiInput::buttonAt(*scene, pixel)) {
        b->pressed = true;
        button_ = b->node().ref();
    } else if (Joystick* j = Joystick::current()) {
        j->pointerDown(canvasPoint(*j, pixel));
        joystick_ = j->node().ref();
    }
}

void PointerRouter::move(Vec2 pixel) {
    if (Button* b = buttonOf(button_)) b->pressed = over(*b, pixel);
    if (Joystick* j = joystickOf(joystick_)) j->pointerMove(canvasPoint(*j, pixel));
}

void PointerRouter::release(Vec2 pixel) {
    if (Button* b = buttonOf(button_)) {
        b->pressed = false;
        // The hit test is repeated at the release point: sliding off the button and letting go
        // taps nothing.
        if (over(*b, pixel)) UiInput::tap(*b);
    }
    if (Joystick* j = joystickOf(joystick_)) j->pointerUp();
    button_ = {};
    joystick_ = {};
    held_ = false;
}

void PointerRouter::cancel() {
    if (Button* b = buttonOf(button_)) b->pressed = false;
    if (Joystick* j = joystickOf(joystick_)) j->pointerUp();
    button_ = {};
    joystick_ = {};
    held_ = false;
}

void DirectSteer::setKey(Key key, bool down) {
    keys_[static_cast<int>(key)] = down;
}

void DirectSteer::setPad(Vec2 stick, bool chargeHeld) {
    stick_ = stick;
    padCharge_ = chargeHeld;
}

void DirectSteer::releaseAll() {
    std::fill(std::begin(keys_), std::end(keys_), false);
    stick_ = {};
    padCharge_ = false;
}

void DirectSteer::apply() {
    auto held = [&](Key k) { return keys_[static_cast<int>(k)]; };
    // Opposite keys cancel out: Left and Right together give 1 - 1 = 0.
    Vec2 dir{static_cast<float>(held(Key::Right) - held(Key::Left)),
             static_cast<float>(held(Key::Up) - held(Key::Down))};
    // Keys win over the stick and steer at full length: (1, 1) becomes about (0.71, 0.71), so
    // diagonals are no faster.
    if (dir.length() > 0) {
        dir = dir * (1 / dir.length());
    } else if (stick_.length() > kStickDeadZone) {
        // Only a stick longer than 1 is cut back; (0.3, 0.4) has length 0.5 and keeps it.
        dir = stick_ * (1 / std::max(stick_.length(), 1.0f));
    }
    // Counted apart from the direction, so Charge alone, or two opposite keys, still holds the
    // joystick with a zero direction.
    const bool anyKey = std::any_of(std::begin(keys_), std::end(keys_), [](bool k) { return k; });
    const bool holding = anyKey || padCharge_ || dir.length() > 0;
    Joystick* j = Joystick::current();
    if (j && holding) j->setDirect(true, dir.x, dir.y);
    if (j && !holding && wasHeld_) j->setDirect(false, 0, 0);
    wasHeld_ = holding;
}

}  // namespace engine::sdl
