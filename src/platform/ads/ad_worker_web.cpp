// The browser build's AdWorker: the same answers in the same order, run by collect() on the main
// loop once their delay is over instead of on a thread of their own.
#ifdef __EMSCRIPTEN__
#include "platform/ads/ad_worker.h"

namespace engine {

AdWorker::AdWorker(double answerSeconds) : answerSeconds_(answerSeconds) {}

AdWorker::~AdWorker() = default;

void AdWorker::submit(Job job) {
    const auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(answerSeconds_));
    due_.emplace_back(std::chrono::steady_clock::now() + delay, std::move(job));
}

// Jobs answer in the order they came, so a later one waits for an earlier one still due.
void AdWorker::collect(std::vector<Event>& out) {
    for (Event& e : answers_) out.push_back(std::move(e));
    answers_.clear();
    const auto now = std::chrono::steady_clock::now();
    while (!due_.empty() && due_.front().first <= now) {
        Job job = std::move(due_.front().second);
        due_.pop_front();
        out.push_back(job());
    }
}

void AdWorker::waitIdle() {
    for (auto& [when, job] : due_) answers_.push_back(job());
    due_.clear();
}

}  // namespace engine
#endif
