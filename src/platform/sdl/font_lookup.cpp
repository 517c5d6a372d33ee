#include "platform/sdl/font_lookup.h"

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"

namespace engine::sdl {

namespace {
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
    FontFile found = systemFont();
    if (!found.found())
        Log::line(std::string("font: no Chinese font found (") + kGameFontFamily +
                  "); install the Debian package fonts-noto-cjk. Text is not drawn.");
    return found;
}

const FontFile& gameFont() {
    static const FontFile font = findGameFont();
    return font;
}

}  // namespace engine::sdl
