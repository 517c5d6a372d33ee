/*
 * Stands between the game and an ad provider and routes each answer through one place, Hub::give,
 * whether it comes from a live event, a polled change or a caller of answer(). An accepted answer
 * is reported to `heard`, then any flag it changes is set, then the game's handler, where there is
 * one, is raised. Requests go the other way, to the live provider if there is one. The Hub is
 * shared by the provider and its interstitials, so it lasts until the last of them is gone.
 */
#include "platform/replay/answered_ads.h"

#include <vector>

#include "platform/ads/ad_queue.h"

namespace engine {

namespace {

using From = AdAnswer::From;
using What = AdAnswer::What;

// Declared ahead because Hub lists pointers to it, while its own bodies need the complete Hub.
class AnsweredInterstitial;

// What the game holds of the service: each keeps whether it has an ad, as the answers told it,
// and passes the game's requests on to the live provider, if there is one.
class AnsweredVideo final : public RewardedVideo {
public:
    explicit AnsweredVideo(AnsweredAds::Hub& hub) : hub_(hub) {}
    void load(const std::string& unitId) override;
    bool isLoaded() const override { return loaded; }
    void show() override;
    bool loaded = false;

private:
    AnsweredAds::Hub& hub_;
};

class AnsweredNetwork final : public VideoNetwork {
public:
    explicit AnsweredNetwork(AnsweredAds::Hub& hub) : hub_(hub) {}
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady() const override { return ready; }
    void show() override;
    bool ready = false;

private:
    AnsweredAds::Hub& hub_;
};

}  // namespace

// `video` and `network` keep a reference to the Hub they sit in, so a Hub must never be copied or
// moved; it is made in place and passed around by shared_ptr.
struct AnsweredAds::Hub {
    Hub(std::shared_ptr<AdProvider> liveProvider, Heard heardBy)
        : live(std::move(liveProvider)), heard(std::move(heardBy)) {}

    std::shared_ptr<AdProvider> live;
    Heard heard;
    AnsweredVideo video{*this};
    AnsweredNetwork network{*this};
    // Not owned. A slot is emptied but never removed, so an index keeps naming the same
    // interstitial for the whole run.
    std::vector<AnsweredInterstitial*> interstitials;  // null once destroyed

    std::string give(const AdAnswer& answer);
    std::string giveVideo(What what);
    std::string giveInterstitial(int index, What what);
    std::string giveNetwork(What what);

    // The live provider's events of the video become answers.
    void hearLiveVideo() {
        RewardedVideo& v = live->rewardedVideo();
        v.onLoaded = [this] { give({From::Video, 0, What::Loaded}); };
        v.onFailedToLoad = [this] { give({From::Video, 0, What::Failed}); };
        v.onRewarded = [this] { give({From::Video, 0, What::Rewarded}); };
        v.onClosed = [this] { give({From::Video, 0, What::Closed}); };
    }
};

namespace {

class AnsweredInterstitial final : public Interstitial {
public:
    // The index is the list's size before push_back, so the first interstitial gets 0. It is
    // registered before the check for a live provider, so a replay counts them just as the
    // recorded run did. hub_ must stay declared before index_, whose initializer reads it.
    AnsweredInterstitial(std::shared_ptr<AnsweredAds::Hub> hub, const std::string& unitId)
        : hub_(std::move(hub)), index_(static_cast<int>(hub_->interstitials.size())) {
        hub_->interstitials.push_back(this);
        if (!hub_->live) return;
        live_ = hub_->live->createInterstitial(unitId);
        if (!live_) return;
        // A plain reference is enough for the handlers: live_ is declared after hub_, so it is
        // destroyed first, while this object's share still holds the Hub.
        AnsweredAds::Hub& h = *hub_;
        const int i = index_;
        live_->onLoaded = [&h, i] { h.give({From::Interstitial, i, What::Loaded}); };
        live_->onFailedToLoad = [&h, i] { h.give({From::Interstitial, i, What::Failed}); };
        live_->onClosed = [&h, i] { h.give({From::Interstitial, i, What::Closed}); };
    }
    ~AnsweredInterstitial() override { leave(); }

    void load() override {
        if (live_) live_->load();
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
        // Cleared before the live ad is shown, so that a loaded answer arriving during that call
        // is not overwritten.
        loaded = false;
        if (live_) live_->show();
    }
    void destroy() override {
        leave();
        if (live_) live_->destroy();
    }

    bool loaded = false;

private:
    // No answer reaches it any more.
    void leave() {
        loaded = false;
        // From here on give() finds null at this index and returns a fault instead of raising a
        // handler. Running again from the destructor after destroy() changes nothing.
        hub_->interstitials[static_cast<std::size_t>(index_)] = nullptr;
    }

    std::shared_ptr<AnsweredAds::Hub> hub_;
    int index_;
    std::unique_ptr<Interstitial> live_;
};

void AnsweredVideo::load(const std::string& unitId) {
    // Without a live provider the request ends here; the flag turns true when a loaded answer is
    // given through answer().
    if (hub_.live) hub_.live->rewardedVideo().load(unitId);
}

void AnsweredVideo::show() {
    loaded = false;
    if (hub_.live) hub_.live->rewardedVideo().show();
}

void AnsweredNetwork::initialize(const std::string& gameId, bool testMode) {
    if (hub_.live) hub_.live->videoNetwork().initialize(gameId, testMode);
}

void AnsweredNetwork::show() {
    ready = false;
    if (hub_.live) hub_.live->videoNetwork().show();
}

}  // namespace

std::string AnsweredAds::Hub::give(const AdAnswer& answer) {
    switch (answer.from) {
        case From::Video:
            return giveVideo(answer.what);
        case From::Interstitial:
            return giveInterstitial(answer.interstitial, answer.what);
        case From::Network:
            return giveNetwork(answer.what);
    }
    // Reached just for a value that is none of the enumerators.
    return "an answer from no ad service";
}

std::string AnsweredAds::Hub::giveVideo(What what) {
    // Heard first, so that whatever the game's handler sets off is recorded after the answer that
    // caused it. The flag is also set before the handler, which may ask isLoaded(). A failed
    // answer leaves the flag as it was.
    if (heard) heard({From::Video, 0, what});
    if (what == What::Loaded) video.loaded = true;
    switch (what) {
        case What::Loaded:
            raise(video.onLoaded);
            break;
        case What::Failed:
            raise(video.onFailedToLoad);
            break;
        case What::Rewarded:
            raise(video.onRewarded);
            break;
        case What::Closed:
            raise(video.onClosed);
            break;
    }
    return {};
}

std::string AnsweredAds::Hub::giveInterstitial(int index, What what) {
    // A negative index becomes a huge unsigned one, fails the bounds check and is reported like a
    // destroyed interstitial. Both refusals come before `heard`, so a refused answer is not
    // recorded.
    const auto at = static_cast<std::size_t>(index);
    AnsweredInterstitial* ad = at < interstitials.size() ? interstitials[at] : nullptr;
    if (!ad) return "interstitial " + std::to_string(index) + " is not there to answer";
    if (what == What::Rewarded) return "an interstitial rewards nothing";
    if (heard) heard({From::Interstitial, index, what});
    // Closed leaves the flag alone: show() has already cleared it, and an ad loaded since then is
    // still there.
    if (what != What::Closed) ad->loaded = what == What::Loaded;
    raise(what == What::Loaded   ? ad->onLoaded
          : what == What::Failed ? ad->onFailedToLoad
                                 : ad->onClosed);
    return {};
}

// There is no handler to raise here; the game learns of the change when it asks isReady().
std::string AnsweredAds::Hub::giveNetwork(What what) {
    if (what != What::Loaded && what != What::Failed) return "the network is loaded or fails";
    if (heard) heard({From::Network, 0, what});
    network.ready = what == What::Loaded;
    return {};
}

AnsweredAds::AnsweredAds(std::unique_ptr<AdProvider> live, Heard heard)
    : hub_(std::make_shared<Hub>(std::move(live), std::move(heard))) {
    // Done once the Hub is built, since the handlers capture its address.
    if (hub_->live) hub_->hearLiveVideo();
}

AnsweredAds::~AnsweredAds() {
    // The live provider goes with this one (its ads off the screen), even if an interstitial
    // lives on; its own interstitials may outlive it.
    hub_->live.reset();
}

std::string AnsweredAds::answer(const AdAnswer& answer) {
    auto hub = hub_;  // a handler may replace this provider while it answers
    return hub->give(answer);
}

void AnsweredAds::initialize(const std::string& appId) {
    if (hub_->live) hub_->live->initialize(appId);
}

std::unique_ptr<Interstitial> AnsweredAds::createInterstitial(const std::string& unitId) {
    return std::make_unique<AnsweredInterstitial>(hub_, unitId);
}

RewardedVideo& AnsweredAds::rewardedVideo() {
    return hub_->video;
}

VideoNetwork& AnsweredAds::videoNetwork() {
    return hub_->network;
}

void AnsweredAds::runEnded(double seconds) {
    if (hub_->live) hub_->live->runEnded(seconds);
}

void AnsweredAds::pump() {
    auto hub = hub_;  // a handler may replace this provider while it pumps
    if (!hub->live) return;
    // A second owner for the length of the pump: if a handler destroys this provider, the
    // destructor resets hub->live, and the live provider must still outlast its own pump() and the
    // isReady() call.
    auto live = hub->live;
    live->pump();
    const bool ready = live->videoNetwork().isReady();
    // A change is one answer: going from false to true gives one Loaded, and a later pump that
    // still reads true gives none. After the game shows the network's ad the flag is false, so a
    // provider that is still ready is announced again.
    if (ready != hub->network.ready)
        hub->give({From::Network, 0, ready ? What::Loaded : What::Failed});
}

}  // namespace engine
