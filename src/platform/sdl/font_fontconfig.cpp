// The desktop's font: asked of fontconfig.
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>

#include "platform/sdl/font_lookup.h"

namespace engine::sdl {

namespace {
// A face that can draw the game's own title: anything less is no CJK font for our purpose.
bool coversChinese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (FcChar32 c : {0x771Fu, 0x6C23u, 0x7206u, 0x767Cu})  // 真氣爆發
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}
}  // namespace

FontFile systemFont() {
    FontFile result;
    if (!FcInit()) return result;
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(kGameFontFamily));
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

}  // namespace engine::sdl
#endif
