/*
 * Holds posted events until deliver() swaps them into a second list and runs them in posting
 * order, while new posts gather in the first.
 */
#include "platform/ads/ad_queue.h"

namespace engine {

void AdEventQueue::post(const void* owner, std::function<void()> event) {
    pending_.push_back(Event{owner, std::move(event)});
}

void AdEventQueue::cancel(const void* owner) {
    // A handler may cancel in mid-delivery, so both lists are searched; clearing the owner instead
    // of erasing keeps deliver()'s index valid.
    for (auto* events : {&pending_, &delivering_})
        for (Event& e : *events)
            if (e.owner == owner) e.owner = nullptr;
}

void AdEventQueue::deliver() {
    if (busy_) return;  // a handler pumping again would deliver events out of order
    busy_ = true;
    delivering_.swap(pending_);
    for (std::size_t i = 0; i < delivering_.size(); ++i) {
        if (!delivering_[i].owner) continue;
        auto fire = std::move(delivering_[i].fire);
        fire();
    }
    delivering_.clear();
    busy_ = false;
}

void raise(const std::function<void()>& handler) {
    if (!handler) return;
    auto copy = handler;
    copy();
}

}  // namespace engine
