#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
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
    void run();

    const double answerSeconds_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Event> answers_;
    int running_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
