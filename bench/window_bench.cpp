// The game's window against a typical SDL2 sprite game of the same scale (sprite_game: PNG
// sheets through SDL_image, about 150 sprites a frame, SDL_ttf text in cached textures,
// SDL_mixer playing) on the same display, in one run: frame time (draw + present, median), CPU
// time a frame (all threads, a GL's too), resident memory in level 1's fight, and launch from
// spawn to the first frame on the screen (timed by this program from before it starts each one,
// so the dynamic loader counts). Budgets against the typical game: 1.0 x, 0.5 x, 0.4 x, 0.5 x.
// Beside it, labelled so: the floor (a bare SDL app that clears and presents) and the breakdown
// (replayed_window: the game's own fight frame, call for call, through SDL_Renderer, which hides
// every choice of what is drawn). Every side runs by turns, ROUNDS times (default 5); each figure
// is the median, each ratio the median of the rounds' ratios. Needs a display (DISPLAY).
// Usage: window_bench [FRAMES] [ROUNDS].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_count.h"
#include "bench/child_process.h"

namespace {

using Report = std::map<std::string, std::string>;

template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

double number(const Report& r, const std::string& key) {
    auto it = r.find(key);
    return it == r.end() ? 0 : std::atof(it->second.c_str());
}

// Milliseconds from just before the program is started to its line saying its first frame is
// drawn; -1 when it never says.
double launchMs(const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    bench::Child c = bench::spawn(args, true);
    const std::string said = bench::readUntil(c, "first frame drawn ");
    const auto drawn = std::chrono::steady_clock::now();
    kill(c.pid, SIGTERM);
    bench::finish(c);
    return said.empty() ? -1 : std::chrono::duration<double, std::milli>(drawn - start).count();
}

// A fresh temporary path; empty when none can be made.
std::string temporaryPath(bool folder) {
    char path[] = "/tmp/window_bench_XXXXXX";
    if (folder) return mkdtemp(path) ? path : "";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    return path;
}

// Runs a program to its end: whether it ended well.
bool ranWell(const std::vector<std::string>& args) {
    bench::Child c = bench::spawn(args, false);
    char buffer[4096];
    while (read(c.out, buffer, sizeof buffer) > 0) {
    }
    return bench::finish(c) == 0;
}

// One figure of every side, round after round.
struct Figure {
    const char* name;
    const char* unit;
    std::vector<std::vector<double>> bySide;  // [side][round]
};

// The median of a side's figure, and of its ratios to the peer's round by round.
struct Summary {
    double value, ratio;
};

Summary summary(const Figure& f, std::size_t side, std::size_t peer) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < f.bySide[side].size(); ++r) {
        const double p = f.bySide[peer][r];
        ratios.push_back(p > 0 && f.bySide[side][r] > 0 ? f.bySide[side][r] / p : 0);
    }
    return {median(f.bySide[side]), median(ratios)};
}

struct Side {
    const char* label;
    std::vector<std::string> frames;  // the program that draws the fight's frames
    std::vector<std::string> launch;  // the program whose launch is timed
};

}  // namespace

int main(int argc, char** argv) {
    const int frames = bench::countArgument(argc, argv, 300, 100000);
    const int rounds = argc > 2 ? bench::countArgument(argc - 1, argv + 1, 5, 101) : 5;
    const std::string count = std::to_string(frames);
    auto sibling = [&](const char* name) { return bench::siblingPath(argv[0], name); };
    // Every side unpaced, so a frame costs what its drawing and presenting cost.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const std::string sheets = temporaryPath(true), fight = temporaryPath(false),
                      title = temporaryPath(false);
    if (sheets.empty() || fight.empty() || title.empty() ||
        !ranWell({sibling("sprite_game"), "--sheets", sheets}) ||
        !ranWell({sibling("window_fight"), "1", "--record", fight}) ||
        !ranWell({sibling("window_title"), title})) {
        std::fprintf(stderr, "window_bench: the sheets or the recordings could not be made\n");
        return 1;
    }
    const std::string prefs = "/tmp/qiburst_window_bench.sqlite3";
    const std::vector<Side> sides = {
        {"game", {sibling("window_fight"), count}, {sibling("qiburst"), "--prefs", prefs}},
        {"game via SDL_Renderer",
         {sibling("window_fight"), count, "--renderer", "gpu"},
         {sibling("qiburst"), "--prefs", prefs, "--renderer", "gpu"}},
        {"typical SDL2 game",
         {sibling("sprite_game"), sheets, count},
         {sibling("sprite_game"), sheets}},
        {"floor: bare SDL app", {sibling("bare_window"), count}, {sibling("bare_window")}},
        {"breakdown: replayed",
         {sibling("replayed_window"), count, fight},
         {sibling("replayed_window"), "--launch", title}},
    };
    constexpr std::size_t kPeer = 2;
    Figure frame{"frame (draw+present)", "ms", {}}, cpu{"CPU a frame, all threads", "ms", {}},
        resident{"resident in a fight", "MiB", {}}, launch{"launch, spawn to frame", "ms", {}};
    for (Figure* f : {&frame, &cpu, &resident, &launch}) f->bySide.resize(sides.size());
    std::vector<std::string> drawnWith(sides.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t s = 0; s < sides.size(); ++s) {
            const Report report = bench::report(sides[s].frames);
            if (report.empty()) {
                std::fprintf(stderr, "window_bench: %s did not run\n", sides[s].label);
                return 1;
            }
            drawnWith[s] = report.at("renderer");
            frame.bySide[s].push_back(number(report, "frame_ms"));
            cpu.bySide[s].push_back(number(report, "cpu_ms"));
            resident.bySide[s].push_back(number(report, "resident_kib") / 1024);
        }
        // Launches three times a round, by turns, so that all meet the same load.
        for (int i = 0; i < 3; ++i)
            for (std::size_t s = 0; s < sides.size(); ++s)
                launch.bySide[s].push_back(launchMs(sides[s].launch));
    }
    for (const std::string& path : {fight, title}) std::remove(path.c_str());
    for (const char* sheet : {"/fighters.png", "/effects.png", "/backdrop.png"})
        std::remove((sheets + sheet).c_str());
    rmdir(sheets.c_str());
    std::printf("%d frames a run, %d rounds by turns; each side drew with:", frames, rounds);
    for (std::size_t s = 0; s < sides.size(); ++s)
        std::printf(" %s %s%s", sides[s].label, drawnWith[s].c_str(),
                    s + 1 < sides.size() ? "," : "\n");
    bool ok = true;
    const double budgets[] = {1.0, 0.5, 0.4, 0.5};
    int b = 0;
    for (const Figure* f : {&frame, &cpu, &resident, &launch}) {
        std::printf("%s (%s), ratio to the typical game:\n", f->name, f->unit);
        for (std::size_t s = 0; s < sides.size(); ++s) {
            const Summary m = summary(*f, s, kPeer);
            std::printf("  %-22s %9.2f  %5.2f", sides[s].label, m.value, m.ratio);
            if (s == 0) {
                const bool within = m.ratio > 0 && m.ratio <= budgets[b];
                ok &= within;
                std::printf("  (budget %.1f) %s", budgets[b], within ? "within" : "OVER");
            }
            std::printf("\n");
        }
        ++b;
    }
    return ok ? 0 : 3;
}
