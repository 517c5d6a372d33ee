#pragma once
#include <fstream>
#include <string>

namespace qb::app {

// What a long bot session samples to show that nothing piles up: the live scene's node count, the
// physics world's bodies and the process's resident memory, a CSV line each game minute of a run
// and at each run's end (back in the camp, where every run leaves the same scene behind).
class BotSamples {
public:
    // Null stream (no file) when `path` is empty; false when the file cannot be written.
    bool open(const std::string& path);
    void take(int run, double gameSeconds, bool runEnd);
    // False when a sample could not be written (a full disk).
    bool written() const { return !out_.is_open() || !out_.fail(); }

private:
    std::ofstream out_;
};

}  // namespace qb::app
