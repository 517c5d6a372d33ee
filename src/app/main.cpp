// qiburst: the game in a window, or headless under a scenario script or replaying a recording.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/bot_run.h"
#include "app/command_line.h"
#include "app/options.h"
#include "app/output_guard.h"
#include "app/recording_file.h"
#include "app/renderer_setting.h"
#include "app/replay_run.h"
#include "app/save_install.h"
#include "content/ad_trailer.h"
#include "content/content.h"
#include "content/sound_names.h"
#include "platform/ads/house_ads.h"
#include "platform/audio/clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/prefs/pref_store.h"
#include "platform/script/scenario_driver.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/window_app.h"
#include "session/session.h"

namespace {

using qb::app::defaultPrefsPath;
using qb::app::kFirstScene;
using qb::app::kUsageError;
using qb::app::Options;

// Empty when the run has its save, else the line that says why it stops.
std::string installPrefs(const Options& o) {
    std::string path = o.prefs;
    if (path.empty() && !o.headless) {
        path = defaultPrefsPath();
        if (path.empty()) engine::Log::line("prefs: no folder for the save; playing on defaults");
    }
    if (path.empty()) {
        engine::Prefs::useMemory();
        return {};
    }
    return qb::app::installSave(path, false);
}

// The test is for presence, not value, so --seed 0 is a real seed and does not fall back to the
// clock.
void seedRandom(const Options& o) {
    if (o.seed)
        engine::Random::seed(*o.seed);
    else
        engine::Random::seedFromClock();
}

// Empty when the game may start, else the line that says why not.
std::string setUp(qb::Session& session, const Options& o) {
    qb::registerContent(session);
    if (std::string refused = installPrefs(o); !refused.empty()) return refused;
    seedRandom(o);
    return {};
}

// The window shows the game's own ads; offline, every load fails as with no network. A recording
// holds their answers.
void installHouseAds(const Options& o, qb::app::RecordingFile* recording) {
    engine::HouseAdSettings ads;
    ads.offline = o.ads == "offline";
    ads.art = qb::adTrailer();
    auto house = std::make_unique<engine::HouseAdProvider>(std::move(ads));
    engine::Ads::install(recording ? recording->answering(std::move(house)) : std::move(house));
}

int runHeadless(const Options& o) {
    std::ifstream file;
    std::istream* in = &std::cin;
    std::string source = "standard input";
    if (o.script != "-") {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(o.script, ec)) {
            std::cerr << "qiburst: the script " << o.script << " is not a file that can be read\n";
            return kUsageError;
        }
        file.open(o.script);
        if (!file) {
            std::cerr << "qiburst: cannot read the script " << o.script << "\n";
            return kUsageError;
        }
        in = &file;
        source = o.script;
    }
    qb::Session session;
    if (const std::string refused = setUp(session, o); !refused.empty()) {
        std::cerr << "qiburst: " << refused << "\n";
        return kUsageError;
    }
    std::unique_ptr<qb::app::RecordingFile> recording;
    if (!o.record.empty() && !(recording = qb::app::RecordingFile::open(o.record, session)))
        return kUsageError;
    engine::sdl::OffscreenRenderer shots;
    engine::DriverHooks hooks = qb::app::driverHooks(recording.get());
    hooks.screenshot = [&shots](const std::string& png) { return shots.savePng(png); };
    int status = engine::ScenarioDriver(hooks).run(*in, source);
    if (recording && !recording->finish() && status == 0) status = kUsageError;
    engine::SceneManager::unload();
    return status;
}

int runWindowed(const Options& o) {
    // In the browser the page's frames play the game after main has returned: there the session
    // lives as long as the page.
#ifdef __EMSCRIPTEN__
    static qb::Session session;
#else
    qb::Session session;
#endif
    // The save first: a second instance is told so even where it could open no window.
    if (const std::string refused = setUp(session, o); !refused.empty()) {
        std::cerr << "qiburst: " << refused << "\n";
        engine::sdl::showErrorBox("真氣爆發",
                                  "真氣爆發已在另一個視窗開啟，請先關閉那個視窗。\n\n" + refused);
        return kUsageError;
    }
    if (!engine::sdl::startVideo()) {
        std::cerr << "qiburst: no display to open a window on; run it headless instead: "
                     "qiburst --headless --script FILE\n";
        return kUsageError;
    }
    std::unique_ptr<qb::app::RecordingFile> recording;
    if (!o.record.empty() && !(recording = qb::app::RecordingFile::open(o.record, session)))
        return kUsageError;
    installHouseAds(o, recording.get());
    // The title music takes a good share of the launch to make: it is made while the window opens.
    engine::ClipLibrary::makeInBackground(qb::sound_names::kMusicTitle);
    engine::sdl::WindowHooks hooks;
    // The other clips are made once the title is up, so that none is made mid-fight.
    hooks.afterFirstFrame = [] { engine::ClipLibrary::makeRestInBackground(); };
    bool recorded = true;
    if (recording) {
        hooks.beforeFirstScene = [&recording] { recording->recorder().begin(); };
        hooks.afterLastFrame = [&recording, &recorded] { recorded = recording->finish(); };
    }
    const int status =
        engine::sdl::runWindow(kFirstScene, qb::app::rendererFor(o, engine::Prefs::store()), hooks);
    return status == 0 && !recorded ? kUsageError : status;
}

// The save this run opens: the window's own unless --prefs names one; none headless without it.
std::string saveOf(const Options& o) {
    if (!o.prefs.empty() || o.headless || o.bot_runs) return o.prefs;
    return defaultPrefsPath();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (const int status = qb::app::parseCommandLine(argc, argv, o); status >= 0) return status;
    if (const std::string refused = qb::app::outputOverSave(o, saveOf(o)); !refused.empty()) {
        std::cerr << "qiburst: " << refused << "\n";
        return kUsageError;
    }
    if (o.bot_runs) return qb::app::runBot(o);
    if (!o.replay.empty()) return qb::app::runReplay(o);
    return o.headless ? runHeadless(o) : runWindowed(o);
}
