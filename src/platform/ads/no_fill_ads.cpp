/*
 * Answers each load with a failure event posted to the shared channel, so the handler does not run
 * inside load(). The queued events hold a raw `this`, which is why each object posts under its own
 * address and cancels by it in its destructor.
 */
#include "platform/ads/no_fill_ads.h"

namespace engine {

NoFillInterstitial::NoFillInterstitial(std::shared_ptr<AdChannel> channel)
    : channel_(std::move(channel)) {}

NoFillInterstitial::~NoFillInterstitial() {
    channel_->events.cancel(this);
}

void NoFillInterstitial::load() {
    if (destroyed_) return;
    ++channel_->interstitialRequests;
    channel_->events.post(this, [this] { raise(onFailedToLoad); });
}

void NoFillInterstitial::show() {
    if (!destroyed_) ++channel_->interstitialShows;
}

void NoFillInterstitial::destroy() {
    // From here on load() and show() return without posting or counting.
    destroyed_ = true;
    channel_->events.cancel(this);
}

NoFillVideo::NoFillVideo(std::shared_ptr<AdChannel> channel) : channel_(std::move(channel)) {}

NoFillVideo::~NoFillVideo() {
    channel_->events.cancel(this);
}

void NoFillVideo::load(const std::string&) {
    channel_->events.post(this, [this] { raise(onFailedToLoad); });
}

}  // namespace engine
