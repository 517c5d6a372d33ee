#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad_queue.h"
#include "platform/ads/ad_service.h"

namespace engine {

// An interstitial that never has an ad: each load fails on the next pump; requests and shows
// are counted in the channel.
class NoFillInterstitial final : public Interstitial {
public:
    explicit NoFillInterstitial(std::shared_ptr<AdChannel> channel);
    ~NoFillInterstitial() override;
    void load() override;
    bool isLoaded() const override { return false; }
    void show() override;
    void destroy() override;

private:
    std::shared_ptr<AdChannel> channel_;
    bool destroyed_ = false;
};

// A rewarded-video service that never has a video: each load fails on the next pump.
class NoFillVideo final : public RewardedVideo {
public:
    explicit NoFillVideo(std::shared_ptr<AdChannel> channel);
    ~NoFillVideo() override;
    void load(const std::string& unitId) override;
    bool isLoaded() const override { return false; }
    void show() override {}

private:
    std::shared_ptr<AdChannel> channel_;
};

// A second network that is never ready; shows are counted in the channel.
class NoFillNetwork final : public VideoNetwork {
public:
    explicit NoFillNetwork(std::shared_ptr<AdChannel> channel) : channel_(std::move(channel)) {}
    void initialize(const std::string&, bool) override {}
    bool isReady() const override { return false; }
    void show() override { ++channel_->networkShows; }

private:
    std::shared_ptr<AdChannel> channel_;
};

}  // namespace engine
