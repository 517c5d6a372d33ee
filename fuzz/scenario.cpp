// The bytes as a scenario script, run line by line by the headless driver against the real game.
// No screenshot hook: an input writes no files.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "content/content.h"
#include "fuzzed_session.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/script/scenario_driver.h"
#include "platform/script/script_line.h"

namespace {

// An input runs in milliseconds: a bounded number of lines and of frames per line.
constexpr int kMaxLines = 200;
constexpr double kMaxFramesPerLine = 300;

// The frames a step or wait line would run (0 for any other line); `hz` is the frame rate set so
// far, 0 while frames are fixed steps.
double framesOf(const engine::ScriptLine& line, double hz) {
    if (line.words.size() != 2) return 0;
    const std::string_view command = line.words[0];
    if (command == "step") return engine::Fields::parseInt(line.words[1]).value_or(0);
    if (command != "wait") return 0;
    const auto seconds = engine::Fields::parseReal(line.words[1]);
    if (!seconds || !std::isfinite(*seconds)) return 0;
    return hz > 0 ? *seconds * hz : *seconds / 0.02;
}

// The frame rate a framerate line sets, if it is one the driver accepts.
double frameRateOf(const engine::ScriptLine& line, double hz) {
    if (line.words.size() != 2 || line.words[0] != "framerate") return hz;
    const auto value = engine::Fields::parseReal(line.words[1]);
    return value && *value >= 1 && *value <= 1000 ? *value : hz;
}

void runScript(std::string_view text) {
    engine::DriverHooks hooks;
    hooks.startGame = [] { engine::SceneManager::loadNow("Main"); };
    engine::ScenarioDriver driver(hooks);
    std::ostringstream out;
    double hz = 0;
    for (int lines = 0; !text.empty() && lines < kMaxLines; ++lines) {
        const std::size_t end = text.find('\n');
        const std::string_view lineText = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const engine::ScriptLine line = engine::splitScriptLine(lineText);
        if (line.empty() || framesOf(line, hz) > kMaxFramesPerLine) continue;
        // A line that fails does not end the input: what follows may reach further.
        if (driver.execute(lineText, out).empty()) hz = frameRateOf(line, hz);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    fuzzing::registerFuzzedContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::freshSession();
    engine::Random::seed(1);
    engine::Screen::width = 640;
    engine::Screen::height = 1136;
    runScript(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::SceneManager::unload();
    return 0;
}
