/*
 * Runs submitted jobs one at a time on its own thread and keeps the events they return until
 * collect() takes them. One mutex guards the queue, the answers, the running count and the stop
 * flag; wake_ announces a new job or the stop, idle_ a finished job.
 */
#ifndef __EMSCRIPTEN__
#include "platform/ads/ad_worker.h"

#include <chrono>

namespace engine {

AdWorker::AdWorker(double answerSeconds)
    : answerSeconds_(answerSeconds), thread_([this] { run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void AdWorker::collect(std::vector<Event>& out) {
    std::lock_guard lock(mutex_);
    for (Event& e : answers_) out.push_back(std::move(e));
    answers_.clear();
}

void AdWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    // A job leaves jobs_ before its delay starts, so an empty queue alone would not mean that it
    // has answered.
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void AdWorker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        // The network's round trip; a provider going away cuts it short.
        const auto delay = std::chrono::duration<double>(answerSeconds_);
        // The predicate looks at stopping_ only, so the wake-up from a submit() does not shorten
        // the delay.
        if (wake_.wait_for(lock, delay, [this] { return stopping_; })) return;
        // Unlocked while the job runs, so that submit() and collect() need not wait for it.
        lock.unlock();
        Event answer = job();
        lock.lock();
        answers_.push_back(std::move(answer));
        --running_;
        idle_.notify_all();
    }
}

}  // namespace engine
#endif
