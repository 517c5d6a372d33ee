/*
 * Turns the command line into an Options value and decides whether the program goes on. Most rules
 * on which options go together are declared to CLI11 as needs and excludes, so parsing itself
 * refuses bad combinations; the one rule left over is tested by hand afterwards. The default save
 * path is worked out here too, since the help text shows it.
 */
#include "app/command_line.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <iostream>

#include "platform/core/asset_folder.h"

namespace qb::app {

namespace {

// CLI11 alone would wrap "-4" round into an unsigned seed and saturate one that is too large.
CLI::Validator wholeNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // An empty answer accepts the text. from_chars takes no sign for an unsigned value and
            // reports overflow, so "-4" and "18446744073709551616" both fail; "12x" fails because
            // reading stops before the end.
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, fault] = std::from_chars(text.data(), end, value);
            const bool whole = !text.empty() && fault == std::errc{} && stop == end;
            return whole ? "" : "a whole number from 0 to 2^64 - 1 is needed, not " + text;
        },
        "N");
}

// What a player reads under --help besides the options: the game, its controls, its files.
std::string helpFooter() {
    const std::string save = defaultPrefsPath();
    return "\nPlay:\n"
           "  Hold the joystick to charge your inner energy (真氣) and let go to burst it as a\n"
           "  wave that strikes every fighter it covers; drag while holding to move. Every\n"
           "  second cleared level offers a new skill; every tenth brings a sect's master.\n"
           "\nControls:\n"
           "  touch or mouse   press, drag and release the joystick; tap buttons\n"
           "  keyboard         arrows or WASD move, Space charges; Escape or P pauses a run;\n"
           "                   F11 or Alt+Enter: full screen\n"
           "  gamepad          left stick moves, A charges, Start pauses a run\n"
           "\nFiles:\n"
           "  save      " +
           (save.empty() ? std::string("(no folder for it: defaults only)") : save) +
           "\n  game data " + engine::assetFolder() + "\n";
}

}  // namespace

// SDL hands over a string the caller must free, so it is copied first. The folder ends in a
// separator, which is why the file name is appended directly. Callers must expect an empty result.
std::string defaultPrefsPath() {
    char* folder = SDL_GetPrefPath("QiBurst", "qiburst");
    if (!folder) return {};
    std::string path = std::string(folder) + "prefs.sqlite3";
    SDL_free(folder);
    return path;
}

int parseCommandLine(int argc, char** argv, Options& o) {
    CLI::App cli{"Qi Burst (真氣爆發) " QB_VERSION ": a portrait martial-arts arcade game",
                 "qiburst"};
    // Passed as a callback, so the save folder is looked up only when the help is really printed.
    cli.footer([] { return helpFooter(); });
    cli.set_version_flag("--version", "qiburst " QB_VERSION);
    auto* headless =
        cli.add_flag("--headless", o.headless, "run with no window, driven by a scenario script");
    auto* script =
        cli.add_option("--script", o.script, "the scenario script to run headless, or - for stdin")
            ->needs(headless);
    auto* prefs =
        cli.add_option("--prefs", o.prefs, "the save file (headless default: kept in memory)");
    auto* seed = cli.add_option("--seed", o.seed, "seed of the random source (default: the clock)")
                     ->check(wholeNumber());
    auto* record = cli.add_option("--record", o.record, "write a recording of the run to FILE");
    // In CLI11 excludes works in both directions, while needs binds only the option that declares
    // it: --replay requires --headless, but --headless can stand without --replay.
    auto* replay =
        cli.add_option("--replay", o.replay, "play a recording headless and check its state hashes")
            ->needs(headless)
            ->excludes(script, prefs, seed);
    cli.add_flag("--rerecord", o.rerecord,
                 "with --replay and --record: replay the inputs unchecked, record fresh hashes")
        ->needs(replay, record);
    cli.add_option("--ads", o.ads, "the window's ads: online, or offline to have every load fail")
        ->check(CLI::IsMember({"online", "offline"}))
        ->excludes(headless);
    cli.add_option("--renderer", o.renderer,
                   "the window's drawing: gpu (SDL's renderer), software (the game's own "
                   "rasterizer into the window) or auto (software when the GL is; default: the "
                   "saved setting, else auto)")
        ->check(CLI::IsMember({"auto", "gpu", "software"}))
        ->excludes(headless);
    // The target is a vector, so several fields may follow one --print.
    cli.add_option("--print", o.print,
                   "with --replay: print these fields (as the driver's print) at the end")
        ->needs(replay);
    // The range of RUNS is not tested here: "--bot 0" parses and is refused later by runBot.
    // --seed and --prefs may be combined with it.
    auto* bot = cli.add_option("--bot", o.bot_runs,
                               "play RUNS whole runs headless with the bot, a line a run")
                    ->excludes(headless, script, replay, record);
    cli.add_option("--report", o.report, "with --bot: write the runs as JSON to FILE")->needs(bot);
    cli.add_option("--record-dir", o.record_dir, "with --bot: a recording of each run in DIR")
        ->needs(bot);
    cli.add_flag("--videos", o.bot_videos, "with --bot: watch the videos that are offered")
        ->needs(bot);
    cli.add_option("--samples", o.samples,
                   "with --bot: nodes, bodies and memory each game minute, as CSV to FILE")
        ->needs(bot);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive as exceptions. exit prints their text and returns 0;
        // its various error codes are all folded into kUsageError.
        return cli.exit(e) == 0 ? 0 : kUsageError;
    }
    // needs cannot say "one of these two", so --headless with neither a script nor a replay is
    // caught here.
    if (o.headless && o.script.empty() && o.replay.empty()) {
        std::cerr << "usage: qiburst --headless --script FILE|- (a scenario script; - reads it "
                     "from standard input) | --headless --replay FILE (a recording)\n";
        return kUsageError;
    }
    return -1;
}

}  // namespace qb::app
