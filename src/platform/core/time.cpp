/*
 * Returns the shared clock's mutable values to their initialisers in the header.
 */
#include "platform/core/time.h"

namespace engine {

void Time::reset() {
    timeScale = 1.0f;
    targetFrameRate = 60;
    frameCount = 0;
    fixedStepCount = 0;
    realTime = 0;
}

}  // namespace engine
