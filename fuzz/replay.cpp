// The bytes as a recording that, when it reads as one, is played into the real game from its
// recorded start, with its hashes checked: a recording from outside may ask for anything.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "content/content.h"
#include "fuzzed_session.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/replay/input_hooks.h"
#include "platform/replay/recording.h"
#include "platform/replay/replay_player.h"
#include "platform/ui/button.h"

namespace {

// An input plays in a second or so: longer recordings are only read.
constexpr std::size_t kMaxSteps = 1500;

void play(const engine::Recording& recording) {
    engine::installRecordedStart(recording.start);
    engine::ReplayPlayer player(recording, true);
    engine::InputHooks hooks([&player] { player.beforeStep(); }, [](engine::Button&) {});
    engine::SceneManager::loadNow("Main");
    engine::Loop loop;
    player.play(loop, 0, [] { engine::Ads::provider().pump(); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    fuzzing::registerFuzzedContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const engine::RecordingRead read = engine::readRecording(in);
    if (!read.recording || read.recording->steps.size() > kMaxSteps) return 0;
    fuzzing::freshSession();
    play(*read.recording);
    engine::SceneManager::unload();
    return 0;
}
