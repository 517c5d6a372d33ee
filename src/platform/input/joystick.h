#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// The on-screen virtual joystick. It is shown while the player holds it (a touch or mouse press
// in its area, a held key or button) and dragged while the thumb is off the centre beyond the
// dead zone. Axis values run -1..1; the per-axis speed values are value x speed x fixed delta
// time, what the hero adds to its position on each fixed step. The node's active flag is the
// joystick's activation: an inactive joystick is hidden and ignores input.
class Joystick : public Component {
public:
    float speedX = 1, speedY = 1;
    float radius = 110;      // canvas units the thumb can travel
    float deadZone = 0.08f;  // fraction of the radius

    bool shown() const;
    bool dragged() const;
    // Shown by a touch or mouse press (not by keys, a pad or a script).
    bool pointerHeld() const { return shown() && pointerHeld_; }
    float axisX() const;
    float axisY() const;
    float speedValueX() const;
    float speedValueY() const;
    Vec2 origin() const { return origin_; }  // canvas units, where the press began
    Vec2 thumb() const { return thumb_; }
    // The axis values before the unit-circle clamp and the dead zone ((0, 0) when not shown):
    // setDirect(shown(), raw.x, raw.y) gives back exactly these axis and speed values.
    Vec2 rawAxes() const;

    // Pointer input in canvas units.
    void pointerDown(Vec2 canvasPoint);
    void pointerMove(Vec2 canvasPoint);
    void pointerUp();
    // Direct input (keyboard, gamepad, scripts): held with axis values; (0, 0) = held still.
    void setDirect(bool held, float x, float y);
    // Lets go of every press (a switch-off does this by itself, at the end of the step or frame).
    void release();

    void start() override;
    void onDestroy() override;
    // The active joystick of the live scene, or null.
    static Joystick* current();

    // Active in the hierarchy and not being removed.
    bool active() const;

private:
    // Both axes after the unit-circle clamp and the dead zone.
    Vec2 axes() const;

    bool pointerHeld_ = false, directHeld_ = false;
    Vec2 origin_, thumb_, direct_;
};

}  // namespace engine
