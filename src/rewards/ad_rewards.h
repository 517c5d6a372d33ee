#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "platform/ads/ad_service.h"

namespace engine {
class Node;
}

namespace qb {

struct AdIds;

// The battle scene's ads: the interstitial after a run (falling back to the second network) and
// the subscription to the process's one rewarded-video service, held only while this visit lives.
class AdRewards {
public:
    // What the controller does when a video was watched to the end, and when it closes.
    struct Handlers {
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    AdRewards(Handlers handlers, const AdIds& ids) : handlers_(std::move(handlers)), ids_(ids) {}
    AdRewards(const AdRewards&) = delete;
    AdRewards& operator=(const AdRewards&) = delete;
    ~AdRewards();

    void initAds();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    // Shows the rewarded video if one is loaded (true), else asks for another and shows the tip
    // that it failed over `tip_layer`. Each showing pays at most once and closes once.
    bool ShowRewardBasedVideo(engine::Node& tip_layer);
    void showInser();
    void ShowNetVideo();
    void HandleInterstitialClosed();
    void HandleRewardBasedVideoLoaded();
    // Drops the subscriptions on the shared service.
    void release();

private:
    void rewarded();
    void closed();

    Handlers handlers_;
    const AdIds& ids_;
    bool showing_ = false;  // a video was shown and has not closed yet
    bool paid_ = false;     // its rewarded event came
    std::unique_ptr<engine::Interstitial> interstitial;
    // The provider's one shared service; empty once another provider is installed.
    engine::RewardedVideoRef rewardBasedVideo;
};

}  // namespace qb
