// qiburst: the game in a window, or headless under a scenario script.
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "content/content.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/prefs/pref_store.h"
#include "platform/script/scenario_driver.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/window_app.h"

namespace {

constexpr const char* kFirstScene = "Main";
constexpr int kUsageError = 2;

struct Options {
    bool headless = false;
    std::string script;
    std::string prefs;
    std::optional<std::uint64_t> seed;
};

// The save file in the folder the platform keeps for the game's data.
std::string defaultPrefsPath() {
    char* folder = SDL_GetPrefPath("QiBurst", "qiburst");
    if (!folder) return {};
    std::string path = std::string(folder) + "prefs.sqlite3";
    SDL_free(folder);
    return path;
}

// CLI11 alone would wrap "-4" round into an unsigned seed and saturate one that is too large.
CLI::Validator wholeNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, fault] = std::from_chars(text.data(), end, value);
            const bool whole = !text.empty() && fault == std::errc{} && stop == end;
            return whole ? "" : "a whole number from 0 to 2^64 - 1 is needed, not " + text;
        },
        "N");
}

void installPrefs(const Options& o) {
    std::string path = o.prefs;
    if (path.empty() && !o.headless) {
        path = defaultPrefsPath();
        if (path.empty()) engine::Log::line("prefs: no folder for the save; playing on defaults");
    }
    if (path.empty())
        engine::Prefs::useMemory();
    else
        engine::Prefs::use(engine::openPrefStore(path));
}

void seedRandom(const Options& o) {
    if (o.seed)
        engine::Random::seed(*o.seed);
    else
        engine::Random::seedFromClock();
}

void setUp(const Options& o) {
    qb::registerContent();
    installPrefs(o);
    seedRandom(o);
}

int runHeadless(const Options& o) {
    std::ifstream file;
    std::istream* in = &std::cin;
    std::string source = "standard input";
    if (o.script != "-") {
        file.open(o.script);
        if (!file) {
            std::cerr << "qiburst: cannot read the script " << o.script << "\n";
            return kUsageError;
        }
        in = &file;
        source = o.script;
    }
    setUp(o);
    engine::sdl::OffscreenRenderer shots;
    engine::DriverHooks hooks;
    hooks.startGame = [] { engine::SceneManager::loadNow(kFirstScene); };
    hooks.screenshot = [&shots](const std::string& png) { return shots.savePng(png); };
    const int status = engine::ScenarioDriver(hooks).run(*in, source);
    engine::SceneManager::unload();
    return status;
}

int runWindowed(const Options& o) {
    if (!engine::sdl::startVideo()) {
        std::cerr << "qiburst: no display to open a window on; run it headless instead: "
                     "qiburst --headless --script FILE\n";
        return kUsageError;
    }
    setUp(o);
    return engine::sdl::runWindow(kFirstScene);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Qi Burst (真氣爆發): a portrait martial-arts arcade game", "qiburst"};
    auto* headless =
        cli.add_flag("--headless", o.headless, "run with no window, driven by a scenario script");
    cli.add_option("--script", o.script, "the scenario script to run headless, or - for stdin")
        ->needs(headless);
    cli.add_option("--prefs", o.prefs, "the save file (headless default: kept in memory)");
    cli.add_option("--seed", o.seed, "seed of the random source (default: the clock)")
        ->check(wholeNumber());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : kUsageError;
    }
    if (o.headless && o.script.empty()) {
        std::cerr << "usage: qiburst --headless --script FILE|- (a scenario script; - reads it "
                     "from standard input)\n";
        return kUsageError;
    }
    return o.headless ? runHeadless(o) : runWindowed(o);
}
