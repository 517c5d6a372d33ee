#include "platform/ads/house_ads.h"

#include <vector>

#include "platform/ads/ad_queue.h"
#include "platform/ads/ad_worker.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

// What the provider and its interstitials share; an interstitial may outlive the provider.
struct HouseAdProvider::Hub {
    explicit Hub(HouseAdSettings s)
        : settings(std::move(s)), caps(settings.caps), worker(settings.answerSeconds) {}

    HouseAdSettings settings;
    AdCaps caps;
    AdEventQueue events;
    std::unique_ptr<AdOverlay> overlay;
    AdWorker worker;  // last: its thread stops before the rest goes

    // Asks the worker for an ad; `answer` runs on the main thread at a pump, unless `token` has
    // expired by then.
    void load(const std::weak_ptr<void>& token, std::function<void(bool filled)> answer) {
        const bool offline = settings.offline;
        worker.submit([offline, token, answer = std::move(answer)]() -> AdWorker::Event {
            const bool filled = !offline;  // the house has an ad for every request that reaches it
            return [token, answer, filled] {
                if (!token.expired()) answer(filled);
            };
        });
    }

    // Puts an ad on the screen; false when one already shows.
    bool show(AdOverlay::Kind kind, double seconds, AdOverlay::Events events) {
        if (overlay && overlay->showing()) {
            Log::line("ads: an ad was shown while another one was on the screen");
            return false;
        }
        overlay = std::make_unique<AdOverlay>(kind, settings.art, seconds, Time::realTime,
                                              std::move(events));
        return true;
    }

    // An event for the next delivery, dropped if `token` has expired by then.
    void post(const std::weak_ptr<void>& token, std::function<void()> event) {
        events.post(this, [token, event = std::move(event)] {
            if (!token.expired()) event();
        });
    }
};

namespace {

using Life = std::shared_ptr<int>;

// `f` for as long as `life` lasts; afterwards nothing.
template <class F>
std::function<void()> whileAlive(const Life& life, F f) {
    return [weak = std::weak_ptr<int>(life), f] {
        if (!weak.expired()) f();
    };
}

class HouseVideo final : public RewardedVideo {
public:
    explicit HouseVideo(HouseAdProvider::Hub& hub) : hub_(hub) {}

    void load(const std::string&) override {
        hub_.load(life_, [this](bool filled) {
            if (filled) loaded_ = true;
            raise(filled ? onLoaded : onFailedToLoad);
        });
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        if (!loaded_) return Log::line("ads: a rewarded video was shown with none loaded");
        if (!hub_.show(
                AdOverlay::Kind::Rewarded, hub_.settings.videoSeconds,
                {whileAlive(life_, [this] { hub_.post(life_, [this] { raise(onRewarded); }); }),
                 whileAlive(life_, [this] { hub_.post(life_, [this] { raise(onClosed); }); })}))
            return;
        loaded_ = false;
    }

private:
    HouseAdProvider::Hub& hub_;
    Life life_ = std::make_shared<int>();
    bool loaded_ = false;
};

class HouseInterstitial final : public Interstitial {
public:
    explicit HouseInterstitial(std::shared_ptr<HouseAdProvider::Hub> hub) : hub_(std::move(hub)) {}

    void load() override {
        if (!life_) return;
        hub_->load(life_, [this](bool filled) {
            loaded_ = filled;
            raise(filled ? onLoaded : onFailedToLoad);
        });
    }
    bool isLoaded() const override { return loaded_ && life_ && hub_->caps.allowsAd(); }
    void show() override {
        if (!isLoaded()) return;
        if (hub_->show(AdOverlay::Kind::Interstitial, hub_->settings.closableSeconds,
                       {{}, whileAlive(life_, [this] {
                            hub_->post(life_, [this] { raise(onClosed); });
                        })})) {
            loaded_ = false;
            hub_->caps.adShown();
        }
    }
    // Its answers and events still on their way are dropped.
    void destroy() override { life_.reset(); }

private:
    std::shared_ptr<HouseAdProvider::Hub> hub_;
    Life life_ = std::make_shared<int>();
    bool loaded_ = false;
};

// The second network: it fetches its default placement once initialised and again after every
// showing.
class HouseNetwork final : public VideoNetwork {
public:
    explicit HouseNetwork(HouseAdProvider::Hub& hub) : hub_(hub) {}

    void initialize(const std::string&, bool) override { fetch(); }
    bool isReady() const override { return ready_ && hub_.caps.allowsAd(); }
    void show() override {
        if (!isReady()) return;
        if (hub_.show(AdOverlay::Kind::Network, hub_.settings.closableSeconds,
                      {{}, whileAlive(life_, [this] { hub_.post(life_, [this] { fetch(); }); })})) {
            ready_ = false;
            hub_.caps.adShown();
        }
    }

private:
    void fetch() {
        if (fetching_ || ready_) return;
        fetching_ = true;
        hub_.load(life_, [this](bool filled) {
            fetching_ = false;
            ready_ = filled;
        });
    }

    HouseAdProvider::Hub& hub_;
    Life life_ = std::make_shared<int>();
    bool ready_ = false, fetching_ = false;
};

}  // namespace

HouseAdProvider::HouseAdProvider(HouseAdSettings settings)
    : hub_(std::make_shared<Hub>(std::move(settings))),
      video_(std::make_unique<HouseVideo>(*hub_)),
      network_(std::make_unique<HouseNetwork>(*hub_)) {}

HouseAdProvider::~HouseAdProvider() {
    hub_->overlay.reset();  // off the screen with its provider, even if an interstitial lives on
}

void HouseAdProvider::initialize(const std::string& appId) {
    Log::line("ads: house ads for " + appId + (hub_->settings.offline ? " (offline)" : ""));
}

std::unique_ptr<Interstitial> HouseAdProvider::createInterstitial(const std::string&) {
    return std::make_unique<HouseInterstitial>(hub_);
}

RewardedVideo& HouseAdProvider::rewardedVideo() {
    return *video_;
}

VideoNetwork& HouseAdProvider::videoNetwork() {
    return *network_;
}

void HouseAdProvider::pump() {
    auto hub = hub_;  // a handler may replace this provider while it pumps
    if (hub->overlay) {
        hub->overlay->update(Time::realTime);
        if (!hub->overlay->showing()) hub->overlay.reset();
    }
    std::vector<AdWorker::Event> answers;
    hub->worker.collect(answers);
    for (auto& answer : answers) hub->events.post(hub.get(), std::move(answer));
    hub->events.deliver();
}

void HouseAdProvider::runEnded(double seconds) {
    hub_->caps.runEnded(seconds);
}

void HouseAdProvider::waitForAnswers() {
    hub_->worker.waitIdle();
}

AdOverlay* HouseAdProvider::overlay() const {
    return hub_->overlay.get();
}

}  // namespace engine
