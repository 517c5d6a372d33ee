#pragma once
#include <memory>

#include "platform/ads/ad_service.h"

namespace engine {

// The provider that scenario scripts and tests drive: a rewarded video is loaded only after
// setVideoReady(true); a shown video reports rewarded then closed (or closed alone when the next
// one is set to be skipped) on the next pump. Interstitials and the second network never have an
// ad, but count their shows.
class ScriptedAdProvider : public AdProvider {
public:
    void setVideoReady(bool ready);
    void setNextVideoWatched(bool watched);
    int videoShows() const;
    int interstitialRequests() const;

    void initialize(const std::string& appId) override;
    std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
    RewardedVideo& rewardedVideo() override;
    VideoNetwork& videoNetwork() override;
    void pump() override;

    ScriptedAdProvider();
    ~ScriptedAdProvider() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
