#include "platform/core/hit_stop.h"

#include <algorithm>

namespace engine {

namespace {
// Past this a hold reads as a stall, not a blow landing.
constexpr double kLongestHold = 0.15;
}  // namespace

void HitStop::request(double seconds) {
    left_ = std::max(left_, std::min(seconds, kLongestHold));
}

double HitStop::absorb(double realSeconds) {
    const double taken = std::min(left_, realSeconds);
    left_ -= taken;
    return realSeconds - taken;
}

}  // namespace engine
