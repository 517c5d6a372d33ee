#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad_caps.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/house_overlay.h"

namespace engine {

struct HouseAdSettings {
    bool offline = false;        // every load fails, as with no network
    double answerSeconds = 0.5;  // the worker's round trip for a load
    double videoSeconds = 15;    // a rewarded video's length
    double closableSeconds = 5;  // an interstitial's wait before it may be closed
    AdCapSettings caps;          // for interstitials and the second network's video
    HouseAdArt art;
};

// The built-in provider: ads of the app itself, shown full-screen over the live scene. It behaves
// as a networked one does: every load is answered on a worker thread, and the answer, like every
// other event, reaches the handlers on the main thread during pump(). A rewarded video reports
// onRewarded when its countdown runs out and onClosed when its close control is pressed, so
// rewarded always comes first and never for a video closed early. Interstitials and the second
// network's video may be closed once their wait is over. One ad shows at a time. Interstitials
// and the second network's video obey the caps (AdCaps): while they forbid an ad, a loaded one
// reads "not loaded" / "not ready" and keeps its fill for later.
class HouseAdProvider final : public AdProvider {
public:
    explicit HouseAdProvider(HouseAdSettings settings);
    ~HouseAdProvider() override;

    void initialize(const std::string& appId) override;
    std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
    RewardedVideo& rewardedVideo() override;
    VideoNetwork& videoNetwork() override;
    // Moves the ad on the screen on to Time::realTime, then delivers what happened since.
    void pump() override;
    void runEnded(double seconds) override;

    // Blocks until the worker has answered every load asked so far; the answers still wait for
    // the next pump.
    void waitForAnswers();
    // The ad on the screen, or null.
    AdOverlay* overlay() const;

    // What the provider and its ad objects share.
    struct Hub;

private:
    std::shared_ptr<Hub> hub_;
    std::unique_ptr<RewardedVideo> video_;
    std::unique_ptr<VideoNetwork> network_;
};

}  // namespace engine
