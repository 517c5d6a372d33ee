#pragma once
#include "app/options.h"
#include "platform/sdl/renderer_choice.h"

namespace engine {
class PrefStore;
}

namespace qb::app {

// The saved setting of the window's drawing: 0 auto, 1 gpu, 2 software.
inline constexpr const char* kRendererSetting = "opt_renderer";

// How the window draws: --renderer when given, else the saved setting (a value it does not know
// reads as auto, with a log line).
engine::sdl::RendererChoice rendererFor(const Options& o, const engine::PrefStore& prefs);

}  // namespace qb::app
