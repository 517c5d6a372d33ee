#include "feedback/screen_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"

namespace qb {

namespace {
// A shake fades to nothing within about a quarter of a second of steps.
constexpr float kDecayPerStep = 0.78f, kGone = 0.004f;
}  // namespace

void ScreenShake::kick(float amplitude) {
    amplitude_ = std::max(amplitude_, amplitude);
}

void ScreenShake::step() {
    if (amplitude_ < kGone) return stop();
    ++phase_;
    const auto t = static_cast<float>(phase_);
    camera_.shake = {amplitude_ * std::sin(t * 2.3f), amplitude_ * std::cos(t * 1.7f)};
    amplitude_ *= kDecayPerStep;
}

void ScreenShake::stop() {
    amplitude_ = 0;
    camera_.shake = {};
}

}  // namespace qb
