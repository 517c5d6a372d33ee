#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// The thread that answers ad requests, as an ad network does: each job runs there after the
// answer delay, and the event it returns waits until the main thread collects it. Nothing of the
// job's answer reaches the game before collect().
class AdWorker {
public:
    using Event = std::function<void()>;
    using Job = std::function<Event()>;

    explicit AdWorker(double answerSeconds);
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void submit(Job job);
    // Main thread: appends the answers that arrived, in the order their jobs were submitted.
    void collect(std::vector<Event>& out);
    // Blocks until every job submitted so far has answered.
    void waitIdle();

private:
    const double answerSeconds_;
#ifdef __EMSCRIPTEN__
    // No threads in the browser: collect() runs, on the main loop, the jobs whose delay is over.
    std::deque<std::pair<std::chrono::steady_clock::time_point, Job>> due_;
    std::vector<Event> answers_;  // of jobs waitIdle() ran early
#else
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Event> answers_;
    int running_ = 0;
    bool stopping_ = false;
    std::thread thread_;
#endif
};

}  // namespace engine
