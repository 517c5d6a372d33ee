#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/replay/ad_answer.h"

namespace engine {

// The ad service as the game sees it in a recorded or a replayed run. It keeps what the game was
// told (whether the video, each interstitial and the second network has an ad) and hands every
// answer to `heard` and then to the game's handler, so a recording holds the answers in the
// order the game received them.
//
// Recording, it passes every request of the game on to a live provider and turns that provider's
// events into answers; the second network tells nothing, so its readiness is read after each pump
// and a change is an answer. Replaying, there is no live provider: answer() gives the recorded
// ones. Showing an ad takes it away (none is loaded until the next loaded answer).
class AnsweredAds final : public AdProvider {
public:
    using Heard = std::function<void(const AdAnswer&)>;
    // `live` may be null (a replay); `heard` may be empty.
    AnsweredAds(std::unique_ptr<AdProvider> live, Heard heard);
    ~AnsweredAds() override;

    // Gives the game one answer; empty when it was given, else why it could not be.
    std::string answer(const AdAnswer& answer);

    void initialize(const std::string& appId) override;
    std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
    RewardedVideo& rewardedVideo() override;
    VideoNetwork& videoNetwork() override;
    // Pumps the live provider, whose events become answers.
    void pump() override;
    // Passed on to the live provider, whose caps may count it.
    void runEnded(double seconds) override;

    // What the provider and its ad objects share; an interstitial may outlive the provider.
    struct Hub;

private:
    std::shared_ptr<Hub> hub_;
};

}  // namespace engine
