// Headless resident memory after three screenshots (the title, the camp, the fight at
// 1080 x 1920): the game's peak resident size for the whole run. Budget: 40 MiB.
// Usage: memory_bench [RUNS] (default 3; the median is reported).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_count.h"
#include "bench/child_process.h"

namespace {

const char* kScript =
    "seed 7\nscreen 1080 1920\nprefs clear\nprefs set first_info 1\nprefs set first_game 1\n"
    "screenshot /tmp/qiburst_memory_1.png\ntap btnStart\nstep 2\n"
    "screenshot /tmp/qiburst_memory_2.png\ntap btnStart\nwait 0.6\ntap btnTalkClose\nstep 25\n"
    "screenshot /tmp/qiburst_memory_3.png\n";

long peakKiB(const std::string& game, const std::string& script) {
    bench::Child c = bench::spawn({game, "--headless", "--script", script}, false);
    long peak = 0;
    return bench::finish(c, &peak) == 0 ? peak : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = bench::countArgument(argc, argv, 3, 1000);
    const std::string script = "/tmp/qiburst_memory_bench.qbs";
    std::ofstream(script) << kScript;
    std::vector<long> kib;
    for (int i = 0; i < runs; ++i)
        kib.push_back(peakKiB(bench::siblingPath(argv[0], "qiburst"), script));
    std::sort(kib.begin(), kib.end());
    const double mib = static_cast<double>(kib[kib.size() / 2]) / 1024;
    if (kib.front() < 0) {
        std::fprintf(stderr, "memory_bench: the game did not finish the script\n");
        return 1;
    }
    std::printf("headless peak resident after three screenshots: %.1f MiB (budget 40) %s\n", mib,
                mib <= 40 ? "within" : "OVER");
    return 0;
}
