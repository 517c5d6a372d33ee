/*
 * Connects the game controller to the ad provider: an interstitial that is made anew for each
 * load, and a single rewarded video that the provider owns and the controller only points at.
 * initAds has to run first, because RequestRewardBasedVideo does nothing until the pointer is set.
 * Closing an interstitial requests the next one.
 */
#include "battle/game.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "shell/main.h"

namespace qb {

void Game::initAds() {
    engine::AdProvider& ads = engine::Ads::provider();
    ads.initialize(Main::ads_app_id);
    RequestInterstitial();
    rewardBasedVideo = &ads.rewardedVideo();
    rewardBasedVideo->onLoaded = [this] { HandleRewardBasedVideoLoaded(); };
    rewardBasedVideo->onFailedToLoad = [] {};
    RequestRewardBasedVideo();
}

void Game::RequestInterstitial() {
    if (interstitial) interstitial->destroy();
    interstitial = engine::Ads::provider().createInterstitial(Main::ads_inser_unit);
    if (!interstitial) return;
    // The handlers are in place before load, so a result reported at once still finds them.
    interstitial->onLoaded = [] {};
    interstitial->onFailedToLoad = [] {};
    interstitial->onClosed = [this] { HandleInterstitialClosed(); };
    interstitial->load();
}

void Game::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->load(Main::ads_video_unit);
}

void Game::showInser() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    // With no interstitial ready, a new one is requested for a later call, and the video network
    // takes this turn if it has something loaded.
    RequestInterstitial();
    ShowNetVideo();
}

void Game::ShowNetVideo() {
    engine::VideoNetwork& net = engine::Ads::provider().videoNetwork();
    if (net.isReady()) net.show();
}

void Game::HandleInterstitialClosed() {
    RequestInterstitial();
}

void Game::HandleRewardBasedVideoLoaded() {
    engine::Log::line("HandleRewardBasedVideoLoaded event received");
}

void Game::releaseAds() {
    // The service is shared by the whole process: only the live controller may hear its events.
    if (rewardBasedVideo && rewardBasedVideo == &engine::Ads::provider().rewardedVideo()) {
        // These callbacks can hold this controller's address, so they are emptied before the
        // pointer is dropped.
        rewardBasedVideo->onLoaded = {};
        rewardBasedVideo->onFailedToLoad = {};
        rewardBasedVideo->onRewarded = {};
        rewardBasedVideo->onClosed = {};
    }
    rewardBasedVideo = nullptr;
}

}  // namespace qb
