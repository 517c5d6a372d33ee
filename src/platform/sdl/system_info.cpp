/*
 * Translates what SDL reports about the host, its platform name and first preferred locale, into
 * the engine's enums and stores them in Device. describeSystem drives this through platformOf and
 * languageOf, which are pure lookups; a name they do not list maps to Other or Unknown.
 */
#include "platform/sdl/system_info.h"

#include <SDL.h>

#include <string>

namespace engine::sdl {

namespace {
Platform platformOf(std::string_view name) {
    if (name == "Linux") return Platform::Linux;
    if (name == "Windows") return Platform::Windows;
    if (name == "Mac OS X") return Platform::MacOS;
    if (name == "Android") return Platform::Android;
    if (name == "iOS") return Platform::IPhone;
    if (name == "Emscripten") return Platform::Web;
    return Platform::Other;
}
}  // namespace

SystemLanguage languageOf(std::string_view language, std::string_view country) {
    if (language == "en") return SystemLanguage::English;
    if (language != "zh") return SystemLanguage::Unknown;
    // The country slot is also compared with the script tags Hant and Hans. Chinese with neither a
    // listed region nor a script stays plain Chinese.
    if (country == "TW" || country == "HK" || country == "MO" || country == "Hant")
        return SystemLanguage::ChineseTraditional;
    if (country == "CN" || country == "SG" || country == "Hans")
        return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

void describeSystem() {
    Device::setPlatform(platformOf(SDL_GetPlatform()));
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // With no locale list, Device keeps the language it had.
    if (!locales) return;
    if (locales[0].language)
        Device::setSystemLanguage(
            languageOf(locales[0].language, locales[0].country ? locales[0].country : ""));
    SDL_free(locales);
}

}  // namespace engine::sdl
