#pragma once
#include <memory>

#include "platform/ads/ad_service.h"

namespace engine {

// The provider that scenario scripts and tests drive. A load() of the rewarded video while it is
// set ready reports onLoaded on the next pump (else onFailedToLoad). Showing a loaded video
// reports onRewarded then onClosed on the next pump, or onClosed alone when that video was set
// not to be watched; afterwards no video is loaded until the next load(). Interstitials and the
// second network never have an ad, but count their requests and shows.
class ScriptedAdProvider : public AdProvider {
public:
    void setVideoReady(bool ready);
    // Applies to the next video shown only; later ones are watched again.
    void setNextVideoWatched(bool watched);
    int videoShows() const;            // shows of a loaded video
    int interstitialRequests() const;  // interstitial load() calls
    int interstitialShows() const;
    int networkShows() const;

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
