/*
 * Keeps the device state in one function-local static, built on first use, that the static methods
 * read and write. Platform starts as the build target and language as Unknown, until a setter
 * replaces them.
 */
#include "platform/device/device.h"

#include "platform/core/log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {
// Android compilers also define __linux__, and iPhone builds __APPLE__, so the narrower tests come
// first.
constexpr Platform builtFor() {
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return Platform::IPhone;
#elif defined(__APPLE__)
    return Platform::MacOS;
#elif defined(__EMSCRIPTEN__)
    return Platform::Web;
#elif defined(_WIN32)
    return Platform::Windows;
#elif defined(__linux__)
    return Platform::Linux;
#else
    return Platform::Other;
#endif
}

struct State {
    std::function<bool()> vibrator;
    int vibrations = 0;
    Platform platform = builtFor();
    SystemLanguage language = SystemLanguage::Unknown;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Device::vibrate() {
    // Counted before the attempt, so requests that fail or find no vibrator count too.
    ++state().vibrations;
    if (!state().vibrator || !state().vibrator()) Log::line("vibrate (no rumble device)");
}

void Device::setVibrator(std::function<bool()> v) {
    state().vibrator = std::move(v);
}
int Device::vibrationCount() {
    return state().vibrations;
}
Platform Device::platform() {
    return state().platform;
}
void Device::setPlatform(Platform p) {
    state().platform = p;
}
SystemLanguage Device::systemLanguage() {
    return state().language;
}
void Device::setSystemLanguage(SystemLanguage l) {
    state().language = l;
}

void Device::reset() {
    // Moved out first because assigning a fresh State would drop the installed callback; count,
    // platform and language do go back to defaults.
    auto vibrator = std::move(state().vibrator);
    state() = State{};
    state().vibrator = std::move(vibrator);
}

}  // namespace engine
