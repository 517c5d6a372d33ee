/*
 * Starts a veil opaque and thins it evenly over kSeconds of fixed steps, then switches its own
 * node off.
 */
#include "feedback/screen_fade.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace qb {

void ScreenFade::start() {
    shown_ = 0;
    veil.color.a = 255;
}

void ScreenFade::fixedUpdate() {
    shown_ += engine::Time::fixedDeltaTime;
    const float left = std::clamp(1 - shown_ / kSeconds, 0.0f, 1.0f);
    veil.color.a = static_cast<std::uint8_t>(255 * left);
    if (left <= 0) node().setActive(false);
}

}  // namespace qb
