/*
 * Holds the installed ad provider and a count of installs, which each rewarded-video handle
 * compares with the count it was made at. A stub fills the place at first use and whenever null is
 * installed.
 */
#include "platform/ads/ad_service.h"

namespace engine {

namespace {
std::unique_ptr<AdProvider>& current() {
    static std::unique_ptr<AdProvider> provider = makeStubAdProvider();
    return provider;
}
// Counts the installs, so a handle can tell whether its provider is still the installed one.
std::uint64_t& installCount() {
    static std::uint64_t count = 0;
    return count;
}
}  // namespace

AdProvider& Ads::provider() {
    return *current();
}

RewardedVideoRef Ads::rewardedVideo() {
    return RewardedVideoRef(&provider().rewardedVideo(), installs());
}

void Ads::install(std::unique_ptr<AdProvider> provider) {
    // Counted before the swap, so older handles already read null while the old provider is
    // destroyed. A handle made at count 0 stops matching once the count is 1.
    ++installCount();
    current() = provider ? std::move(provider) : makeStubAdProvider();
}

void Ads::reset() {
    install(nullptr);
}

std::uint64_t Ads::installs() {
    return installCount();
}

RewardedVideoRef::RewardedVideoRef(RewardedVideo* video, std::uint64_t install)
    : video_(video), install_(install) {}

RewardedVideo* RewardedVideoRef::get() const {
    return video_ && install_ == Ads::installs() ? video_ : nullptr;
}

}  // namespace engine
