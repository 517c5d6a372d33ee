/*
 * Copies the current joystick's shown flag and raw axes into a sample, and puts a sample back
 * through setDirect with that flag as held.
 */
#include "platform/replay/stick_sample.h"

#include "platform/input/joystick.h"

namespace engine {

StickSample sampleStick() {
    const Joystick* stick = Joystick::current();
    if (!stick) return {};
    const Vec2 raw = stick->rawAxes();
    return {true, stick->shown(), raw.x, raw.y};
}

void applyStick(const StickSample& sample) {
    Joystick* stick = Joystick::current();
    if (sample.present && stick) stick->setDirect(sample.held, sample.x, sample.y);
}

}  // namespace engine
