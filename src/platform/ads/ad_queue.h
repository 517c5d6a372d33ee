#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Ad events waiting for the next pump. An ad object that goes away cancels its own events, so
// none is ever delivered to a dead object.
class AdEventQueue {
public:
    void post(const void* owner, std::function<void()> event);
    void cancel(const void* owner);
    // Delivers what was posted before this call; events posted meanwhile wait for the next one.
    void deliver();

private:
    struct Event {
        const void* owner;
        std::function<void()> fire;
    };
    std::vector<Event> pending_, delivering_;
    bool busy_ = false;
};

// What the ad objects of one provider share. Interstitials hold it too, since the game may keep
// one after the provider is gone.
struct AdChannel {
    AdEventQueue events;
    int interstitialRequests = 0;
    int interstitialShows = 0;
    int networkShows = 0;
};

// Calls an event handler through a copy, so that the handler may replace or clear itself.
void raise(const std::function<void()>& handler);

}  // namespace engine
