/*
 * Picks the drawing backend in order of precedence: a recognised command line name, then the saved
 * number, then Auto.
 */
#include "app/renderer_setting.h"

#include <string>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace qb::app {

engine::sdl::RendererChoice rendererFor(const Options& o, const engine::PrefStore& prefs) {
    using engine::sdl::RendererChoice;
    if (const auto named = engine::sdl::rendererChoiceNamed(o.renderer)) return *named;
    // The fallback 0 makes a setting that was never saved read as Auto.
    const int saved = prefs.getInt(kRendererSetting, 0);
    switch (saved) {
        case 0:
            return RendererChoice::Auto;
        case 1:
            return RendererChoice::Gpu;
        case 2:
            return RendererChoice::Software;
        default:
            // The saved number is left as it is, so the line is logged again on each call that
            // gets here.
            engine::Log::line(std::string("prefs: ") + kRendererSetting + " " +
                              std::to_string(saved) + " is no drawing; choosing it by the machine");
            return RendererChoice::Auto;
    }
}

}  // namespace qb::app
