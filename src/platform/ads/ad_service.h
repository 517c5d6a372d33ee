#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The advertising service as the game sees it. Events are delivered on the main thread, during a
// frame update, never inside the call that caused them.
class Interstitial {
public:
    virtual ~Interstitial() = default;
    std::function<void()> onLoaded, onFailedToLoad, onClosed;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    std::function<void()> onLoaded, onFailedToLoad, onRewarded, onClosed;
    virtual void load(const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

// The second video network, with its default placement.
class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) = 0;
    // The one shared rewarded-video service.
    virtual RewardedVideo& rewardedVideo() = 0;
    virtual VideoNetwork& videoNetwork() = 0;
    // Delivers pending events; the loop calls it once per frame.
    virtual void pump() = 0;
    // The game's report that a run ended after `seconds` of play, before it asks for the run's
    // interstitial: a network may cap its ads by it. Providers that do not cap ignore it.
    virtual void runEnded(double seconds) { (void)seconds; }
};

// A handle to the installed provider's rewarded-video service: it reads null once install() or
// reset() has replaced that provider, so a holder never reaches a freed service.
class RewardedVideoRef {
public:
    RewardedVideoRef() = default;
    RewardedVideo* get() const;
    explicit operator bool() const { return get() != nullptr; }
    RewardedVideo* operator->() const { return get(); }

private:
    friend class Ads;
    RewardedVideoRef(RewardedVideo* video, std::uint64_t install);
    RewardedVideo* video_ = nullptr;
    std::uint64_t install_ = 0;
};

class Ads {
public:
    // The installed provider; a reference valid until the next install() or reset().
    static AdProvider& provider();
    // The installed provider's rewarded-video service, as a handle that outlives it safely.
    static RewardedVideoRef rewardedVideo();
    static void install(std::unique_ptr<AdProvider> provider);
    // Back to the stub provider that never has an ad.
    static void reset();

private:
    friend class RewardedVideoRef;
    static std::uint64_t installs();
};

// Never has an ad: loads fail (reported on the next pump), shows do nothing.
std::unique_ptr<AdProvider> makeStubAdProvider();

}  // namespace engine
