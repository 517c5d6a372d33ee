// The game's window against a bare SDL app that clears and presents, on the same display with
// the same window and renderer, in one run: frame time (draw + present, median) and resident
// memory in level 1's fight, and launch to the first drawn frame (median of several launches).
// Budgets: 2 x, 1.3 x and 1.2 x. Needs a display (DISPLAY). Usage: window_bench [FRAMES].
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_count.h"
#include "bench/child_process.h"

namespace {

constexpr int kLaunches = 7;

// Milliseconds from start to first frame, as the program logs it; -1 when it never says.
long launchMs(const std::vector<std::string>& args) {
    bench::Child c = bench::spawn(args, true);
    const std::string said = bench::readUntil(c, "first frame drawn ");
    kill(c.pid, SIGTERM);
    bench::finish(c);
    return said.empty() ? -1 : std::atol(said.c_str());
}

long medianLaunchMs(const std::vector<std::string>& args) {
    std::vector<long> ms;
    for (int i = 0; i < kLaunches; ++i) ms.push_back(launchMs(args));
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double number(const std::map<std::string, std::string>& r, const std::string& key) {
    auto it = r.find(key);
    return it == r.end() ? 0 : std::atof(it->second.c_str());
}

bool line(const char* figure, double game, double bare, const char* unit, double budget) {
    const double ratio = bare > 0 ? game / bare : 0;
    const bool within = game > 0 && bare > 0 && ratio <= budget;
    std::printf("%-22s game %9.2f %s  bare %9.2f %s  ratio %5.2f (budget %.1f) %s\n", figure, game,
                unit, bare, unit, ratio, budget, within ? "within" : "OVER");
    return within;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = bench::countArgument(argc, argv, 300, 100000);
    const std::string count = std::to_string(frames);
    // Both sides unpaced, so a frame costs what its drawing and presenting cost.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const auto game = bench::report({bench::siblingPath(argv[0], "window_fight"), count});
    const auto bare = bench::report({bench::siblingPath(argv[0], "bare_window"), count});
    if (game.empty() || bare.empty() || game.at("renderer") != bare.at("renderer")) {
        std::fprintf(stderr, "window_bench: a side did not run, or they drew differently\n");
        return 1;
    }
    std::printf("renderer %s, %d frames\n", game.at("renderer").c_str(), frames);
    const long gameLaunch = medianLaunchMs(
        {bench::siblingPath(argv[0], "qiburst"), "--prefs", "/tmp/qiburst_window_bench.sqlite3"});
    const long bareLaunch = medianLaunchMs({bench::siblingPath(argv[0], "bare_window")});
    bool ok = line("frame (draw+present)", number(game, "frame_ms"), number(bare, "frame_ms"),
                   "ms ", 2.0);
    ok &= line("resident in a fight", number(game, "resident_kib") / 1024,
               number(bare, "resident_kib") / 1024, "MiB", 1.3);
    ok &= line("launch to first frame", static_cast<double>(gameLaunch),
               static_cast<double>(bareLaunch), "ms ", 1.2);
    return ok ? 0 : 3;
}
