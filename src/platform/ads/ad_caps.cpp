/*
 * Counts runs and play seconds in the preference store, and lets an ad through only when both
 * counts and the last run's length pass.
 */
#include "platform/ads/ad_caps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/prefs/pref_store.h"

namespace engine {

namespace {
constexpr double kMostSeconds = std::numeric_limits<std::int32_t>::max();

// Adds in double, so 2147483647 plus 1 stays at 2147483647 instead of overflowing.
std::int32_t saturatedSum(std::int32_t a, double b) {
    return static_cast<std::int32_t>(std::min(kMostSeconds, static_cast<double>(a) + b));
}
}  // namespace

void AdCaps::runEnded(double seconds) {
    // A bad length counts as 0 seconds, but the run is still counted.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    lastRunSeconds_ = seconds;
    PrefStore& store = Prefs::store();
    store.set(kRunsKey, saturatedSum(store.getInt(kRunsKey, 0), 1));
    store.set(kPlayKey, saturatedSum(store.getInt(kPlayKey, 0), std::round(seconds)));
}

bool AdCaps::allowsAd() const {
    const PrefStore& store = Prefs::store();
    // With freeRuns 3, counts 1 to 3 refuse and 4 passes.
    const bool pastFreeRuns =
        settings_.freeRuns <= 0 || store.getInt(kRunsKey, 0) > settings_.freeRuns;
    const bool spaced = store.getInt(kPlayKey, 0) >= settings_.spacingSeconds;
    const double lastRun = lastRunSeconds_ < 0 ? 0 : lastRunSeconds_;
    return pastFreeRuns && spaced && lastRun >= settings_.shortRunSeconds;
}

void AdCaps::adShown() {
    Prefs::store().set(kPlayKey, 0);
}

}  // namespace engine
