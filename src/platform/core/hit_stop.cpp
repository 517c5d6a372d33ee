/*
 * Withholds wall time while a hold lasts, then counts down a rest.
 */
#include "platform/core/hit_stop.h"

#include <algorithm>

namespace engine {

void HitStop::request(double seconds) {
    if (left_ <= 0 && rest_ > 0) return;
    left_ = std::max(left_, std::min(seconds, kLongestHold));
}

double HitStop::absorb(double realSeconds) {
    const double taken = std::min(left_, realSeconds);
    const bool ends = taken > 0 && taken >= left_;
    left_ -= taken;
    if (ends) rest_ = kRest;
    // Time beyond the hold already shortens the rest: 0.1 held, 0.3 passed leaves 0.05.
    rest_ = std::max(0.0, rest_ - (realSeconds - taken));
    return realSeconds - taken;
}

}  // namespace engine
