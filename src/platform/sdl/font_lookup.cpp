#include "platform/sdl/font_lookup.h"

#include <cstdlib>
#include <fstream>
#include <future>

#include "platform/core/log.h"

namespace engine::sdl {

namespace {
// A lookup started early on a thread of its own; only the system's lookup runs there, the log
// stays here.
std::future<FontFile>& earlyLookup() {
    static std::future<FontFile> lookup;
    return lookup;
}

bool readable(const std::string& path) {
    return std::ifstream(path, std::ios::binary).good();
}
}  // namespace

FontFile findGameFont() {
    if (const char* chosen = std::getenv("QIBURST_FONT"); chosen && *chosen) {
        if (readable(chosen)) return {chosen, 0};
        Log::line(std::string("font: QIBURST_FONT names ") + chosen +
                  ", which cannot be read; looking for " + kGameFontFamily + " instead");
    }
    FontFile found = earlyLookup().valid() ? earlyLookup().get() : systemFont();
    if (!found.found())
        Log::line(std::string("font: no Chinese font found (") + kGameFontFamily +
                  "); install the Debian package fonts-noto-cjk. Text is not drawn.");
    return found;
}

void startGameFontLookup() {
#ifndef __EMSCRIPTEN__  // the browser has no threads, and its font is a packed file found at once
    if (!earlyLookup().valid()) earlyLookup() = std::async(std::launch::async, systemFont);
#endif
}

const FontFile& gameFont() {
    static const FontFile font = findGameFont();
    return font;
}

}  // namespace engine::sdl
