/*
 * Follows one video reference through the life of its ad provider: it reaches the installed
 * provider's video, turns null when that provider is replaced or reset, and a newly fetched one
 * reaches the successor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/ads/scripted_ads.h"

using namespace engine;

namespace {

TEST(RewardedVideoRef, ReachesTheInstalledServiceUntilTheProviderIsReplaced) {
    auto scripted = std::make_unique<ScriptedAdProvider>();
    ScriptedAdProvider& first = *scripted;
    Ads::install(std::move(scripted));
    const RewardedVideoRef video = Ads::rewardedVideo();
    EXPECT_EQ(video.get(), &first.rewardedVideo());
    first.setVideoReady(true);
    video->load("unit");
    Ads::provider().pump();
    EXPECT_TRUE(video->isLoaded());

    Ads::install(std::make_unique<ScriptedAdProvider>());  // frees the first provider
    // `first` dangles from here on, so only the reference may be asked.
    EXPECT_EQ(video.get(), nullptr);
    EXPECT_FALSE(video);
    const RewardedVideoRef second = Ads::rewardedVideo();
    EXPECT_EQ(second.get(), &Ads::provider().rewardedVideo());

    Ads::reset();
    EXPECT_FALSE(second);
    EXPECT_EQ(Ads::rewardedVideo().get(), &Ads::provider().rewardedVideo());
    EXPECT_FALSE(RewardedVideoRef());
}

}  // namespace
