/*
 * Keeps a list of hold reasons and rewrites Time::timeScale whenever that list or the scale
 * changes.
 */
#include "platform/core/clock_holds.h"

#include <algorithm>

#include "platform/core/time.h"

namespace engine {

ClockHolds::ClockHolds() {
    apply();
}

void ClockHolds::hold(std::string_view reason) {
    holds_.emplace_back(reason);
    apply();
}

void ClockHolds::release(std::string_view reason) {
    auto it = std::find(holds_.rbegin(), holds_.rend(), reason);
    if (it == holds_.rend()) return;
    // A reverse iterator's base() points one past its element, so std::next comes first to erase
    // the newest matching hold itself, not its neighbour.
    holds_.erase(std::next(it).base());
    apply();
}

void ClockHolds::releaseAll(std::string_view reason) {
    std::erase(holds_, reason);
    apply();
}

bool ClockHolds::heldBy(std::string_view reason) const {
    return std::find(holds_.begin(), holds_.end(), reason) != holds_.end();
}

void ClockHolds::setScale(float scale) {
    scale_ = scale;
    apply();
}

void ClockHolds::apply() const {
    Time::timeScale = held() ? 0.0f : scale_;
}

}  // namespace engine
