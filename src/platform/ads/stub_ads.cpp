/*
 * Supplies the provider that stands in when no other is installed. Its ad objects share one
 * channel: a load posts its failure there and pump() delivers it.
 */
#include "platform/ads/ad_service.h"
#include "platform/ads/no_fill_ads.h"

namespace engine {

namespace {

class StubAdProvider final : public AdProvider {
public:
    void initialize(const std::string&) override {}
    std::unique_ptr<Interstitial> createInterstitial(const std::string&) override {
        return std::make_unique<NoFillInterstitial>(channel_);
    }
    RewardedVideo& rewardedVideo() override { return video_; }
    VideoNetwork& videoNetwork() override { return network_; }
    void pump() override {
        auto channel = channel_;  // a handler may replace this provider while it pumps
        channel->events.deliver();
    }

private:
    // Must stay above video_ and network_, whose initialisers copy this pointer. Interstitials
    // hold it too, so the channel lasts until the last holder is gone.
    std::shared_ptr<AdChannel> channel_ = std::make_shared<AdChannel>();
    NoFillVideo video_{channel_};
    NoFillNetwork network_{channel_};
};

}  // namespace

std::unique_ptr<AdProvider> makeStubAdProvider() {
    return std::make_unique<StubAdProvider>();
}

}  // namespace engine
