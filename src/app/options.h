#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::app {

inline constexpr const char* kFirstScene = "Main";
inline constexpr int kUsageError = 2;

// The command line of the program.
struct Options {
    bool headless = false;
    std::string script;
    std::string prefs;
    std::optional<std::uint64_t> seed;
    std::string record;  // write a recording of the run here
    std::string replay;  // play this recording headless
    bool rerecord = false;
    std::vector<std::string> print;  // fields printed once a replay has played to its end
    std::optional<int> bot_runs;     // play this many runs with the bot
    std::string report;              // the bot's JSON report
    std::string record_dir;          // a recording of each of the bot's runs, here
    bool bot_videos = false;         // the bot watches the videos it is offered
    std::string samples;             // the bot's samples of nodes, bodies and memory (CSV)
    std::string ads = "online";      // the window's house ads: "online", or "offline" (no fill)
    std::string renderer;            // the window's drawing: auto, gpu or software; empty: the
                                     // saved setting
};

}  // namespace qb::app
