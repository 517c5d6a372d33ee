#include "platform/sdl/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <fstream>
#include <future>

#include "platform/core/log.h"

namespace engine::sdl {

namespace {
constexpr const char* kFamily = "Noto Sans CJK TC";

// A face that can draw the game's own title: anything less is no CJK font for our purpose.
bool coversChinese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (FcChar32 c : {0x771Fu, 0x6C23u, 0x7206u, 0x767Cu})  // 真氣爆發
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}

FontFile askFontconfig() {
    FontFile result;
    if (!FcInit()) return result;
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcLangSet* lang = FcLangSetCreate();
    FcLangSetAdd(lang, reinterpret_cast<const FcChar8*>("zh-tw"));
    FcPatternAddLangSet(want, FC_LANG, lang);
    FcLangSetDestroy(lang);
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, want, &status);
    FcChar8* file = nullptr;
    int index = 0;
    if (match && coversChinese(match) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        result = {reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(want);
    FcFini();  // the game asks once; fontconfig keeps (and loses) its start-up state otherwise
    return result;
}

// A lookup started early on a thread of its own; only fontconfig runs there, the log stays here.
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
                  ", which cannot be read; looking for " + kFamily + " instead");
    }
    FontFile found = earlyLookup().valid() ? earlyLookup().get() : askFontconfig();
    if (!found.found())
        Log::line(std::string("font: no Chinese font found (") + kFamily +
                  "); install the Debian package fonts-noto-cjk. Text is not drawn.");
    return found;
}

void startGameFontLookup() {
    if (!earlyLookup().valid()) earlyLookup() = std::async(std::launch::async, askFontconfig);
}

const FontFile& gameFont() {
    static const FontFile font = findGameFont();
    return font;
}

}  // namespace engine::sdl
