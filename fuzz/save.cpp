// The bytes as the save file the game finds at its start, then the title, the camp and the first
// moments of a fight on it: no stored value, however odd, may crash the game.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/content.h"
#include "fuzzed_session.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
#include "platform/script/scenario_driver.h"

namespace {

namespace fs = std::filesystem;

// What a player does first: into the camp past its pop-ups, into a run, a few seconds of it.
constexpr const char* kPlay[] = {
    "tap btnStart",
    "step 2",
    "tap btnInfo0",
    "step 1",
    "tap btnStart",
    "wait 0.6",
    "tap btnTeach_close",
    "step 1",
    "tap btnTalkClose",
    "joystick hold 0.6 -0.4",
    "step 60",
    "joystick release",
    "step 40",
};

fs::path& folder() {
    static fs::path path;
    return path;
}

void writeSave(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry, ec);
    std::ofstream(folder() / "prefs.sqlite3", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void play() {
    engine::DriverHooks hooks;
    hooks.startGame = [] { engine::SceneManager::loadNow("Main"); };
    engine::ScenarioDriver driver(hooks);
    std::ostringstream out;
    // A step the save's values make impossible (a pop-up that never opens) does not end the play.
    for (const char* line : kPlay) driver.execute(line, out);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    fuzzing::registerFuzzedContent();
    std::string pattern = (fs::temp_directory_path() / "qb-fuzz-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder() = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeSave(data, size);
    fuzzing::freshSession();
    engine::Random::seed(1);
    engine::Screen::width = 640;
    engine::Screen::height = 1136;
    engine::Prefs::use(engine::openPrefStore((folder() / "prefs.sqlite3").string()));
    play();
    engine::SceneManager::unload();
    engine::Prefs::useMemory();  // closes the file and lets its lock go
    return 0;
}
