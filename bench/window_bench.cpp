// The game's window against a bare SDL app that clears and presents, on the same display with
// the same window and renderer, in one run: frame time (draw + present, median) and resident
// memory in level 1's fight, and launch to the first drawn frame (launches by turns, medians).
// Budgets: 2 x, 1.3 x and 1.2 x. Beside the bare app, a second peer draws the very calls of the
// game's fight frame through the engine's SDL draw target (replayed_window): what the GL alone
// costs for that frame, and the title's first frame (window_title) for the launch. Needs a
// display (DISPLAY). Usage: window_bench [FRAMES].
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_count.h"
#include "bench/child_process.h"

namespace {

constexpr int kLaunches = 15;

// Milliseconds from start to first frame, as the program logs it; -1 when it never says.
long launchMs(const std::vector<std::string>& args) {
    bench::Child c = bench::spawn(args, true);
    const std::string said = bench::readUntil(c, "first frame drawn ");
    kill(c.pid, SIGTERM);
    bench::finish(c);
    return said.empty() ? -1 : std::atol(said.c_str());
}

template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Launches the game and its peers by turns, so that all meet the same load on a shared machine:
// the median of each, and for each peer the median of the game's ratios to it run by run (0 when
// a side never drew).
struct Launches {
    long gameMs = -1;
    std::vector<long> peerMs;
    std::vector<double> ratio;
};

Launches launchesByTurns(const std::vector<std::string>& game,
                         const std::vector<std::vector<std::string>>& peers) {
    std::vector<long> g;
    std::vector<std::vector<long>> p(peers.size());
    std::vector<std::vector<double>> ratios(peers.size());
    for (int i = 0; i < kLaunches; ++i) {
        g.push_back(launchMs(game));
        for (std::size_t k = 0; k < peers.size(); ++k) {
            p[k].push_back(launchMs(peers[k]));
            ratios[k].push_back(
                g.back() > 0 && p[k].back() > 0 ? static_cast<double>(g.back()) / p[k].back() : 0);
        }
    }
    Launches l{median(g), {}, {}};
    for (std::size_t k = 0; k < peers.size(); ++k) {
        l.peerMs.push_back(median(p[k]));
        l.ratio.push_back(median(ratios[k]));
    }
    return l;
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

void replayedLine(const char* figure, double game, double replayed, const char* unit) {
    std::printf("%-22s game %9.2f %s  replayed %9.2f %s  ratio %5.2f\n", figure, game, unit,
                replayed, unit, replayed > 0 ? game / replayed : 0);
}

// Runs a program to its end: whether it ended well.
bool ranWell(const std::vector<std::string>& args) {
    bench::Child c = bench::spawn(args, false);
    char buffer[4096];
    while (read(c.out, buffer, sizeof buffer) > 0) {
    }
    return bench::finish(c) == 0;
}

// A fresh file for the recording of the game's frame; empty when none can be made.
std::string recordingPath() {
    char path[] = "/tmp/window_bench_frame_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = bench::countArgument(argc, argv, 300, 100000);
    const std::string count = std::to_string(frames);
    // Both sides unpaced, so a frame costs what its drawing and presenting cost.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const std::string recording = recordingPath();
    const auto game =
        bench::report({bench::siblingPath(argv[0], "window_fight"), count, "--record", recording});
    const auto bare = bench::report({bench::siblingPath(argv[0], "bare_window"), count});
    const auto replayed =
        bench::report({bench::siblingPath(argv[0], "replayed_window"), count, recording});
    std::remove(recording.c_str());
    if (recording.empty() || game.empty() || bare.empty() || replayed.empty() ||
        game.at("renderer") != bare.at("renderer") ||
        game.at("renderer") != replayed.at("renderer")) {
        std::fprintf(stderr, "window_bench: a side did not run, or they drew differently\n");
        return 1;
    }
    std::printf("renderer %s, %d frames\n", game.at("renderer").c_str(), frames);
    const std::string title = recordingPath();
    const bool titleRecorded =
        !title.empty() && ranWell({bench::siblingPath(argv[0], "window_title"), title});
    const Launches launch = launchesByTurns(
        {bench::siblingPath(argv[0], "qiburst"), "--prefs", "/tmp/qiburst_window_bench.sqlite3"},
        {{bench::siblingPath(argv[0], "bare_window")},
         {bench::siblingPath(argv[0], "replayed_window"), "--launch", title}});
    std::remove(title.c_str());
    bool ok = line("frame (draw+present)", number(game, "frame_ms"), number(bare, "frame_ms"),
                   "ms ", 2.0);
    ok &= line("resident in a fight", number(game, "resident_kib") / 1024,
               number(bare, "resident_kib") / 1024, "MiB", 1.3);
    ok &= line("launch to first frame", static_cast<double>(launch.gameMs),
               static_cast<double>(launch.peerMs[0]), "ms ", 1.2);
    std::printf("launch, paired runs      median of the ratios %5.2f (budget 1.2) %s\n",
                launch.ratio[0], launch.ratio[0] > 0 && launch.ratio[0] <= 1.2 ? "within" : "OVER");
    std::printf("against the same frame's calls replayed:\n");
    replayedLine("frame (draw+present)", number(game, "frame_ms"), number(replayed, "frame_ms"),
                 "ms ");
    replayedLine("resident in a fight", number(game, "resident_kib") / 1024,
                 number(replayed, "resident_kib") / 1024, "MiB");
    replayedLine("launch to first frame", static_cast<double>(launch.gameMs),
                 static_cast<double>(titleRecorded ? launch.peerMs[1] : 0), "ms ");
    std::printf("launch, paired runs      median of the ratios %5.2f\n",
                titleRecorded ? launch.ratio[1] : 0);
    return ok ? 0 : 3;
}
