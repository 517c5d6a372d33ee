// The browser's font: the cut-down face packed with the page (cmake/web.cmake makes it).
#ifdef __EMSCRIPTEN__
#include <fstream>

#include "platform/sdl/font_lookup.h"

namespace engine::sdl {

FontFile systemFont() {
    static constexpr const char* kPacked = "/fonts/game.otf";
    if (!std::ifstream(kPacked, std::ios::binary).good()) return {};
    return {kPacked, 0};
}

}  // namespace engine::sdl
#endif
