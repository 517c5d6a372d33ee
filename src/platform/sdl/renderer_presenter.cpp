/*
 * Wraps an SDL_Renderer that it owns, from creation through drawing and presenting to reading
 * pixels back. Each freshTarget() call replaces the drawing target, which borrows the renderer and
 * so has to go before it.
 */
#include "platform/sdl/renderer_presenter.h"

namespace engine::sdl {

std::unique_ptr<RendererPresenter> RendererPresenter::open(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // A second try without the vsync flag, for a system where no renderer can be had with it.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return nullptr;
    return std::unique_ptr<RendererPresenter>(new RendererPresenter(renderer));
}

RendererPresenter::RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // Asks the renderer what it got, as the flags requested in open() do not prove that vsync is
    // on.
    vsync_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

RendererPresenter::~RendererPresenter() {
    target_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
}

std::string RendererPresenter::description() const {
    SDL_RendererInfo info;
    const std::string name = SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
    return "SDL's " + name + " renderer" +
           (vsync_ ? ", in step with the display" : ", paced by the clock");
}

DrawTarget& RendererPresenter::freshTarget() {
    // Frees the old target's textures before the new one makes its own. References returned by
    // earlier calls dangle from here on.
    target_.reset();
    target_ = std::make_unique<RendererTarget>(renderer_);
    return *target_;
}

void RendererPresenter::present() {
    SDL_RenderPresent(renderer_);
}

bool RendererPresenter::outputSize(int& width, int& height) const {
    return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 && height > 0;
}

// Reads the current render target, so call it before present(), after which the back buffer's
// content is undefined. The caller owns the returned surface and frees it.
SDL_Surface* RendererPresenter::readFrame() {
    int w = 0, h = 0;
    if (!outputSize(w, h)) return nullptr;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                                      frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

}  // namespace engine::sdl
