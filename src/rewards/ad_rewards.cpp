/*
 * Loads and shows two kinds of ads, a rewarded video and an interstitial, and passes the video's
 * outcome on to `handlers_`. initAds() comes first: it initializes the provider, hooks the
 * callbacks and starts both loads. ShowRewardBasedVideo() then opens a showing, and `showing_` and
 * `paid_` decide which of the service's later events count.
 */
#include "rewards/ad_rewards.h"

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "session/session.h"
#include "shell/main.h"

namespace qb {

namespace {
const char* const kVideoFailed = "視頻加載失敗！檢查網絡重試！";
}

AdRewards::~AdRewards() {
    release();
}

void AdRewards::initAds() {
    engine::AdProvider& ads = engine::Ads::provider();
    ads.initialize(ids_.app_id);
    RequestInterstitial();
    rewardBasedVideo = engine::Ads::rewardedVideo();
    rewardBasedVideo->onLoaded = [this] { HandleRewardBasedVideoLoaded(); };
    rewardBasedVideo->onFailedToLoad = [] {};
    rewardBasedVideo->onRewarded = [this] { rewarded(); };
    rewardBasedVideo->onClosed = [this] { closed(); };
    RequestRewardBasedVideo();
}

void AdRewards::RequestInterstitial() {
    if (interstitial) interstitial->destroy();
    interstitial = engine::Ads::provider().createInterstitial(ids_.inser_unit);
    // The provider may give no interstitial; showInser() then goes on to the video network.
    if (!interstitial) return;
    interstitial->onLoaded = [] {};
    interstitial->onFailedToLoad = [] {};
    interstitial->onClosed = [this] { HandleInterstitialClosed(); };
    interstitial->load();
}

void AdRewards::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->load(ids_.video_unit);
}

bool AdRewards::ShowRewardBasedVideo(engine::Node& tip_layer) {
    engine::RewardedVideo* video = rewardBasedVideo.get();
    if (video && video->isLoaded()) {
        // Both flags are set before show(), so an event raised during that call already counts
        // towards this showing.
        showing_ = true;
        paid_ = false;
        video->show();
        return true;
    }
    // Asks for a new load, so a later call can succeed though this one returns false.
    RequestRewardBasedVideo();
    Main::makeTS(tip_layer, kVideoFailed);
    return false;
}

// A service that reports a showing twice, or a close with no showing, pays nothing more.
void AdRewards::rewarded() {
    if (!showing_ || paid_) return;
    paid_ = true;
    handlers_.rewarded();
}

void AdRewards::closed() {
    if (!showing_) return;
    // Cleared before the handler runs, so a showing the handler starts keeps its own flag.
    showing_ = false;
    handlers_.closed();
}

void AdRewards::showInser() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    // This load serves a later call; now the network video is shown if ready, else nothing.
    RequestInterstitial();
    ShowNetVideo();
}

void AdRewards::ShowNetVideo() {
    engine::VideoNetwork& net = engine::Ads::provider().videoNetwork();
    if (net.isReady()) net.show();
}

void AdRewards::HandleInterstitialClosed() {
    RequestInterstitial();
}

void AdRewards::HandleRewardBasedVideoLoaded() {
    engine::Log::line("HandleRewardBasedVideoLoaded event received");
}

void AdRewards::release() {
    // The service is shared by the whole process: only the live controller may hear its events.
    if (engine::RewardedVideo* video = rewardBasedVideo.get()) {
        video->onLoaded = {};
        video->onFailedToLoad = {};
        video->onRewarded = {};
        video->onClosed = {};
    }
    // With the handle empty, a second release() does nothing.
    rewardBasedVideo = {};
}

}  // namespace qb
