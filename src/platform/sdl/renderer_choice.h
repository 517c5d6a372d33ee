#pragma once
#include <SDL_video.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/window_presenter.h"

namespace engine::sdl {

// How the window's frames are drawn: through SDL_Renderer (a GPU's GL does it best), or by the
// game's own rasterizer straight into the window's surface (quicker than a GL that is itself
// software), or whichever fits the machine.
enum class RendererChoice { Auto, Gpu, Software };

// "auto", "gpu" or "software"; nothing for any other name.
std::optional<RendererChoice> rendererChoiceNamed(const std::string& name);

// Why the GL this window would get is a software one (Mesa's llvmpipe, softpipe or swrast), told
// without making a GL context: the environment asks for one, there is no render node, or the X
// server offers no direct rendering. Empty when a GPU looks usable.
std::string softwareGlReason(SDL_Window* window);

// The presenter `choice` asks for, or on Auto the one that fits this machine's GL; the other one
// when that cannot open; null when neither can. The log says which, and why.
std::unique_ptr<WindowPresenter> openPresenter(SDL_Window* window, RendererChoice choice);

}  // namespace engine::sdl
