/*
 * Poses the hero's figure and drives a dark veil from one flag passed in each fixed step:
 * darkening while it is true, then holding and clearing after it turns false.
 */
#include "feedback/fall_curtain.h"

#include <algorithm>
#include <cstdint>

#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace qb {

namespace {
constexpr const char* kFallenPose = "dz";
}  // namespace

void FallCurtain::step(bool falling) {
    const float dt = engine::Time::fixedDeltaTime;
    if (falling) {
        fallen_ += dt;
        lifting_ = false;
        n_.figure.shownPose = kFallenPose;
        n_.figure.shownTime = fallen_;
        showVeil(kDim * std::min(fallen_ / kFallSeconds, 1.0f));
        return;
    }
    // Time left over from the fall marks the first step after it; zeroing fallen_ keeps this from
    // running twice.
    if (fallen_ > 0) {  // the camp has just come back over the fall
        n_.figure.shownPose.clear();
        lifting_ = true;
        lifted_ = 0;
        fallen_ = 0;
    }
    if (!lifting_) return;
    lifted_ += dt;
    // At 0.45 seconds, half the lift is done and the veil stands at 0.35.
    const float left = 1 - std::clamp((lifted_ - kHoldSeconds) / kLiftSeconds, 0.0f, 1.0f);
    showVeil(kDim * left);
    if (left <= 0) lifting_ = false;
}

void FallCurtain::showVeil(float opacity) {
    n_.veil.color.a = static_cast<std::uint8_t>(255 * std::clamp(opacity, 0.0f, 1.0f));
    n_.veil.node().setActive(n_.veil.color.a > 0);
}

}  // namespace qb
