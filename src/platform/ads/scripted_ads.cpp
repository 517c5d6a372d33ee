/*
 * Plays out ad results that the caller sets beforehand, with no real ads behind them. The setters
 * change flags on the video, load() and show() turn those flags into events on the shared channel,
 * and pump() delivers them. With the video set ready, load() and a pump make it loaded; show() and
 * another pump then raise onRewarded and onClosed.
 */
#include "platform/ads/scripted_ads.h"

#include "platform/ads/no_fill_ads.h"
#include "platform/core/log.h"

namespace engine {

namespace {

class ScriptedVideo final : public RewardedVideo {
public:
    explicit ScriptedVideo(std::shared_ptr<AdChannel> channel) : channel_(std::move(channel)) {}
    ~ScriptedVideo() override { channel_->events.cancel(this); }

    bool ready = false;
    bool nextWatched = true;
    int shows = 0;

    void load(const std::string&) override {
        const bool fills = ready;  // decided when asked, as a network answers the request
        channel_->events.post(this, [this, fills] {
            // A load that does not fill leaves a video loaded earlier in place.
            if (fills) loaded_ = true;
            raise(fills ? onLoaded : onFailedToLoad);
        });
    }

    bool isLoaded() const override { return loaded_; }

    void show() override {
        if (!loaded_) {
            Log::line("ads: a rewarded video was shown with none loaded");
            return;
        }
        // Cleared at once, so a second show() before the next pump is refused and not counted.
        loaded_ = false;
        ++shows;
        const bool watched = nextWatched;
        // Back to the default for the next show. A show() with nothing loaded returned above, so
        // it does not use up the setting.
        nextWatched = true;
        // Two events, so that a handler of the first may still end the provider safely.
        if (watched) channel_->events.post(this, [this] { raise(onRewarded); });
        channel_->events.post(this, [this] { raise(onClosed); });
    }

private:
    std::shared_ptr<AdChannel> channel_;
    bool loaded_ = false;
};

}  // namespace

// The channel comes first because the video and the network are built from it, and members are
// initialised in the order they are declared.
struct ScriptedAdProvider::Impl {
    std::shared_ptr<AdChannel> channel = std::make_shared<AdChannel>();
    ScriptedVideo video{channel};
    NoFillNetwork network{channel};
};

ScriptedAdProvider::ScriptedAdProvider() : impl_(std::make_unique<Impl>()) {}
ScriptedAdProvider::~ScriptedAdProvider() = default;

void ScriptedAdProvider::setVideoReady(bool ready) {
    impl_->video.ready = ready;
}
void ScriptedAdProvider::setNextVideoWatched(bool watched) {
    impl_->video.nextWatched = watched;
}
int ScriptedAdProvider::videoShows() const {
    return impl_->video.shows;
}
int ScriptedAdProvider::interstitialRequests() const {
    return impl_->channel->interstitialRequests;
}
int ScriptedAdProvider::interstitialShows() const {
    return impl_->channel->interstitialShows;
}
int ScriptedAdProvider::networkShows() const {
    return impl_->channel->networkShows;
}

void ScriptedAdProvider::initialize(const std::string&) {}

std::unique_ptr<Interstitial> ScriptedAdProvider::createInterstitial(const std::string&) {
    // The interstitial shares the channel, so it may outlive this provider and its requests still
    // have a place to go.
    return std::make_unique<NoFillInterstitial>(impl_->channel);
}

RewardedVideo& ScriptedAdProvider::rewardedVideo() {
    return impl_->video;
}
VideoNetwork& ScriptedAdProvider::videoNetwork() {
    return impl_->network;
}

void ScriptedAdProvider::pump() {
    auto channel = impl_->channel;  // a handler may replace this provider while it pumps
    channel->events.deliver();
}

}  // namespace engine
