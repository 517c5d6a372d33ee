/*
 * Plays a batch of bot runs one after another and reports on them. runBot refuses bad options
 * first, then puts the save in place and calls playRun once per run with consecutive seeds. In
 * playRun the policy and the driver take turns: the policy answers the screen with commands and
 * the driver executes them, until the run is over or a limit is hit. Each result is printed at
 * once and also kept, because the summary and the JSON report are made from the whole list at the
 * end.
 */
#include "app/bot_run.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot_policy.h"
#include "app/bot_samples.h"
#include "app/output_guard.h"
#include "app/recording_file.h"
#include "app/save_install.h"
#include "content/content.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/prefs/pref_store.h"
#include "platform/script/scenario_driver.h"
#include "session/session.h"

namespace qb::app {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxRuns = 100000;
// A run the bot cannot end within two hours of game time is given up.
constexpr int kMaxFramesPerRun = 2 * 60 * 60 * 50;
// Commands the game refused (the bot misread the screen) before a run is given up as stuck.
constexpr int kMaxFaults = 200;

// With ended false the run hit the frame or the fault limit; its tally still counts in the summary
// and the report.
struct RunResult {
    RunTally tally;
    std::uint64_t seed = 0;
    double wallSeconds = 0;
    bool ended = false;
    std::string recording;
    bool recorded = true;  // false when its recording could not be written
};

double stepSeconds(int steps) {
    return steps * static_cast<double>(engine::Time::fixedDeltaTime);
}

double gameSeconds(const RunTally& t) {
    return stepSeconds(t.steps);
}

// Ids 3, 7 and 12 give "3,7,12"; a run without skills gives "-", so the column is never blank.
std::string skillList(const std::vector<int>& ids) {
    std::string s;
    for (int id : ids) s += (s.empty() ? "" : ",") + std::to_string(id);
    return s.empty() ? "-" : s;
}

std::string line(int number, const RunResult& r) {
    std::ostringstream out;
    // setw holds for one value only, while fixed and the precision stay set on the stream.
    out << "run " << std::setw(3) << number << "  seed " << r.seed << "  levels " << std::setw(3)
        << r.tally.levels << "  kills " << std::setw(4) << r.tally.kills << "  修為 +"
        << r.tally.nei << "  manuals +" << r.tally.books << "  draws " << r.tally.draws
        << "  skills " << skillList(r.tally.skills) << "  game " << std::fixed
        << std::setprecision(1) << gameSeconds(r.tally) << " s  wall " << std::setprecision(3)
        << r.wallSeconds << " s";
    if (!r.ended) out << "  (gave up: no end within two game hours or stuck)";
    if (!r.recording.empty()) out << "  " << r.recording;
    return out.str();
}

nlohmann::json toJson(const RunResult& r) {
    // first_boss_seconds is -1 for a run that reached no boss level, so that it cannot be taken
    // for a real time.
    return {{"seed", r.seed},
            {"levels", r.tally.levels},
            {"kills", r.tally.kills},
            {"nei", r.tally.nei},
            {"books", r.tally.books},
            {"draws", r.tally.draws},
            {"skills", r.tally.skills},
            {"offered", r.tally.offered},
            {"first_boss_seconds", r.tally.bossStep < 0 ? -1.0 : stepSeconds(r.tally.bossStep)},
            {"game_seconds", gameSeconds(r.tally)},
            {"wall_seconds", r.wallSeconds},
            {"ended", r.ended},
            {"recording", r.recording}};
}

// Every refusal is said before anything is played or written.
std::string refusal(const Options& o) {
    // bot_runs is dereferenced unchecked, so callers must come here only when --bot was given, as
    // main does.
    if (*o.bot_runs < 1 || *o.bot_runs > kMaxRuns)
        return "--bot needs a number of runs from 1 to " + std::to_string(kMaxRuns) + ", not " +
               std::to_string(*o.bot_runs);
    // Append mode tries the file without emptying a report already there; writeReport truncates it
    // only after the runs.
    if (!o.report.empty() && !std::ofstream(o.report, std::ios::app))
        return "cannot write the report " + o.report;
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so is_directory is asked
    // first.
    if (!o.record_dir.empty() && !fs::is_directory(o.record_dir, ec) &&
        !fs::create_directories(o.record_dir, ec))
        return "cannot make the folder " + o.record_dir + " for the recordings";
    return {};
}

// A sample a game minute of play (fifty fixed steps a second).
constexpr int kStepsPerSample = 60 * 50;

RunResult playRun(Session& session, const Options& o, int number, std::uint64_t seed,
                  BotSamples& samples) {
    RunResult r;
    r.seed = seed;
    // Every run a new session of play on the same save.
    resetEngineState();
    // Assigned in place, so the object that runBot handed to registerContent remains the one in
    // play.
    session = Session{};
    // Seeded anew for each run, so its draws do not depend on how many the earlier runs made.
    engine::Random::seed(seed);
    std::unique_ptr<RecordingFile> recording;
    if (!o.record_dir.empty()) {
        r.recording = (fs::path(o.record_dir) / botRecordingName(number)).string();
        recording = RecordingFile::open(r.recording, session);
    }
    // The hooks get a bare pointer, null without --record-dir; the recording is declared before
    // the driver and so outlives it.
    engine::ScenarioDriver driver(driverHooks(recording.get()));
    std::ostringstream ignored;
    if (o.bot_videos) driver.execute("ads video ready", ignored);
    BotPolicy policy(session, o.bot_videos);
    const auto start = std::chrono::steady_clock::now();
    int faults = 0, lastSample = 0;
    // The fault limit is tested only between frames, so the commands of a frame already begun are
    // all executed.
    for (int frame = 0; frame < kMaxFramesPerRun && faults < kMaxFaults; ++frame) {
        for (const std::string& command : policy.decide())
            faults += !driver.execute(command, ignored).empty();
        if (policy.runOver()) break;
        const int steps = policy.tally().steps;
        // Samples fall at steps 3000, 6000 and so on; lastSample prevents a second line when a
        // frame leaves the step count unchanged.
        if (steps > 0 && steps % kStepsPerSample == 0 && steps != lastSample) {
            samples.take(number, stepSeconds(steps), false);
            lastSample = steps;
        }
    }
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.ended = policy.runOver();
    r.tally = policy.tally();
    samples.take(number, gameSeconds(r.tally), true);
    if (recording) r.recorded = recording->finish();
    return r;
}

// The speed is total game time over total wall time, not a mean of the runs' ratios: 600 s played
// in 2 s prints as 300.
void summarize(const std::vector<RunResult>& results, std::ostream& out) {
    int best = 0, kills = 0, nei = 0, books = 0;
    double game = 0, wall = 0;
    for (const RunResult& r : results) {
        best = std::max(best, r.tally.levels);
        kills += r.tally.kills;
        nei += r.tally.nei;
        books += r.tally.books;
        game += gameSeconds(r.tally);
        wall += r.wallSeconds;
    }
    out << "summary: " << results.size() << " runs, best " << best << " levels cleared, " << kills
        << " kills, 修為 +" << nei << ", manuals +" << books << ", game " << std::fixed
        << std::setprecision(1) << game << " s in " << std::setprecision(2) << wall
        << " s of wall time (" << std::setprecision(0) << (wall > 0 ? game / wall : 0)
        << " x real time)\n";
}

// False, said on standard error, when the report could not be written whole.
bool writeReport(const std::string& path, std::uint64_t base,
                 const std::vector<RunResult>& results) {
    if (path.empty()) return true;
    nlohmann::json runs = nlohmann::json::array();
    for (const RunResult& r : results) runs.push_back(toJson(r));
    std::ofstream out(path);
    out << nlohmann::json{{"base_seed", base}, {"runs", runs}}.dump(2) << "\n";
    // Closing flushes what is still buffered, so a late write error shows in the stream's state
    // before it is tested.
    out.close();
    if (out) return true;
    std::cerr << "qiburst: writing the report " << path << " failed\n";
    return false;
}

}  // namespace

// A run that was given up does not change the exit status; a refusal or an output that failed
// does.
int runBot(const Options& o) {
    if (const std::string why = refusal(o); !why.empty()) {
        std::cerr << "qiburst: " << why << "\n";
        return kUsageError;
    }
    Session session;
    registerContent(session);
    // The game's own diagnostic lines would bury the table.
    engine::Log::setEcho(false);
    // The store in memory stays in use when --prefs is absent; otherwise installSave follows, and
    // a non-empty answer from it stops the program.
    engine::Prefs::useMemory();
    if (const std::string refused = o.prefs.empty() ? "" : installSave(o.prefs, true);
        !refused.empty()) {
        std::cerr << "qiburst: " << refused << "\n";
        return kUsageError;
    }
    BotSamples samples;
    if (!samples.open(o.samples)) {
        std::cerr << "qiburst: cannot write the samples " << o.samples << "\n";
        return kUsageError;
    }
    // Run i gets base + i - 1, so base 100 gives 100, 101, 102. The report keeps the base, and
    // passing it as --seed gives the runs the same seeds again.
    const std::uint64_t base = o.seed ? *o.seed : engine::Random::next();
    std::vector<RunResult> results;
    for (int i = 1; i <= *o.bot_runs; ++i) {
        results.push_back(
            playRun(session, o, i, base + static_cast<std::uint64_t>(i - 1), samples));
        // endl flushes, so a long batch shows each run as soon as it ends.
        std::cout << line(i, results.back()) << std::endl;
    }
    engine::SceneManager::unload();
    summarize(results, std::cout);
    bool written = writeReport(o.report, base, results);
    if (!samples.written()) {
        std::cerr << "qiburst: writing the samples " << o.samples << " failed\n";
        written = false;
    }
    for (const RunResult& r : results) written = written && r.recorded;
    return written ? 0 : kUsageError;
}

}  // namespace qb::app
