#include "platform/sdl/font_lookup.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <utility>

#include "platform/core/log.h"

namespace engine::sdl {

namespace {
struct EarlyFont {
    FontFile file;
    OpenedFace opened;
};

// A lookup started early on a thread of its own; only the system's lookup and the opening run
// there, the log stays here.
std::future<EarlyFont>& earlyLookup() {
    static std::future<EarlyFont> lookup;
    return lookup;
}

// What the early lookup opened, until the atlas takes it.
EarlyFont& earlyResult() {
    static EarlyFont result;
    return result;
}

#ifndef __EMSCRIPTEN__
constexpr int kEarlyFaceSize = 32;

EarlyFont lookUpAndOpen() {
    EarlyFont early{systemFont(), {}};
    if (!early.file.found() || TTF_Init() != 0) return early;
    TTF_Font* face =
        TTF_OpenFontIndex(early.file.path.c_str(), kEarlyFaceSize, early.file.faceIndex);
    if (!face) {
        TTF_Quit();
        return early;
    }
    // The first glyph reads the tables that every glyph needs.
    if (SDL_Surface* glyph = TTF_RenderGlyph32_Blended(face, U'真', {255, 255, 255, 255}))
        SDL_FreeSurface(glyph);
    early.opened = {face, kEarlyFaceSize};
    return early;
}
#endif

void closeFace(OpenedFace& opened) {
    if (!opened.face) return;
    TTF_CloseFont(opened.face);
    TTF_Quit();
    opened = {};
}

// Waits for the early lookup, if one runs, and keeps what it opened.
void collectEarlyLookup() {
    if (!earlyLookup().valid()) return;
    closeFace(earlyResult().opened);
    earlyResult() = earlyLookup().get();
}

bool readable(const std::string& path) {
    return std::ifstream(path, std::ios::binary).good();
}
}  // namespace

FontFile findGameFont() {
    const bool early = earlyLookup().valid();
    collectEarlyLookup();
    if (const char* chosen = std::getenv("QIBURST_FONT"); chosen && *chosen) {
        if (readable(chosen)) {
            closeFace(earlyResult().opened);
            return {chosen, 0};
        }
        Log::line(std::string("font: QIBURST_FONT names ") + chosen +
                  ", which cannot be read; looking for " + kGameFontFamily + " instead");
    }
    FontFile found = early ? earlyResult().file : systemFont();
    if (!found.found())
        Log::line(std::string("font: no Chinese font found (") + kGameFontFamily +
                  "); install the Debian package fonts-noto-cjk. Text is not drawn.");
    return found;
}

void startGameFontLookup() {
#ifndef __EMSCRIPTEN__  // the browser has no threads, and its font is a packed file found at once
    if (!earlyLookup().valid()) earlyLookup() = std::async(std::launch::async, lookUpAndOpen);
#endif
}

OpenedFace takeEarlyFace(const FontFile& file) {
    EarlyFont& early = earlyResult();
    if (!early.opened.face || early.file.path != file.path ||
        early.file.faceIndex != file.faceIndex)
        return {};
    return std::exchange(early.opened, {});
}

const FontFile& gameFont() {
    static const FontFile font = findGameFont();
    return font;
}

}  // namespace engine::sdl
