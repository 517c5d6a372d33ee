/*
 * Carries pause requests from the page into the game and run changes back out to it, and scales a
 * finger-sized tap target to screen pixels.
 */
#include "platform/sdl/web_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/input/pause_request.h"

// The JavaScript in EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

extern "C" EMSCRIPTEN_KEEPALIVE void qb_page_pause() {
    engine::PauseRequest::raise();
}

namespace engine::sdl {

void joinPage() {
    PauseRequest::watch([](bool runOn) {
        // The bool reaches JavaScript as a number, so `!!` makes it a boolean again; a page
        // without the callback is skipped.
        EM_ASM(
            {
                if (Module.qbRunChanged) Module.qbRunChanged(!!$0);
            },
            runOn);
    });
}

float pageTapMinimum(int screenWidth, int windowWidth) {
    constexpr float kFingerPoints = 44;
    // A 1080-pixel screen in a 360-wide window gives 44 * 1080 / 360 = 132; a zero width gives 0
    // instead of dividing by it.
    return windowWidth > 0 ? kFingerPoints * static_cast<float>(screenWidth) / windowWidth : 0;
}

}  // namespace engine::sdl
#else
namespace engine::sdl {

void joinPage() {}

float pageTapMinimum(int, int) {
    return 0;
}

}  // namespace engine::sdl
#endif
