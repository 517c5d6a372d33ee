#pragma once
#include "platform/replay/recording.h"

namespace engine {

// The active joystick of the live scene as a fixed step would see it now.
StickSample sampleStick();
// Puts a sample back on the active joystick (nothing when the sample had none, or there is none).
void applyStick(const StickSample& sample);

}  // namespace engine
