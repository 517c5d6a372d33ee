// The browser calls the game once per animation frame; the game never loops on its own there.
#ifdef __EMSCRIPTEN__
#include "platform/sdl/web_loop.h"

#include <emscripten.h>

namespace engine::sdl {

namespace {
void oneFrame(void* arg) {
    auto* step = static_cast<std::function<bool()>*>(arg);
    if ((*step)()) return;
    emscripten_cancel_main_loop();
    delete step;
}
}  // namespace

void runInBrowser(std::function<bool()> step) {
    // fps 0: the page's own frame callback; no simulated infinite loop, so this returns.
    emscripten_set_main_loop_arg(oneFrame, new std::function<bool()>(std::move(step)), 0, 0);
}

}  // namespace engine::sdl
#endif
