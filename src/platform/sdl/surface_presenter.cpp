/*
 * Shows frames drawn on the CPU in the window's surface, or in a staging surface that present()
 * blits across. beginFrame() has to come first in a frame: it fetches the surface, settles which
 * of the two is drawn into and points an existing rasterizer at it.
 */
#include "platform/sdl/surface_presenter.h"

#include <SDL.h>

namespace engine::sdl {

std::unique_ptr<SurfacePresenter> SurfacePresenter::open(SDL_Window* window) {
    // Set before beginFrame() first asks for the surface, since SDL settles on the kind of
    // framebuffer then.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto presenter = std::unique_ptr<SurfacePresenter>(new SurfacePresenter(window));
    if (!presenter->beginFrame()) return nullptr;
    return presenter;
}

SurfacePresenter::~SurfacePresenter() {
    // The rasterizer goes before the staging surface it may point at; shown_ is SDL's and is not
    // freed.
    target_.reset();
    if (staging_) SDL_FreeSurface(staging_);
}

std::string SurfacePresenter::description() const {
    return "the game's rasterizer into the window's surface, paced by the clock";
}

// The window's frames keep the soft edges a GL frame has: the fringes cost the rasterizer little.
DrawTarget& SurfacePresenter::freshTarget() {
    target_ = std::make_unique<SurfaceRasterizer>(drawnInto(), true);
    return *target_;
}

SDL_Surface* SurfacePresenter::drawnInto() {
    return staging_ ? staging_ : shown_;
}

bool SurfacePresenter::beginFrame() {
    shown_ = SDL_GetWindowSurface(window_);
    if (!shown_ || shown_->w <= 0 || shown_->h <= 0) return false;
    const bool direct = SurfaceRasterizer::drawsInto(shown_->format->format);
    if (direct && staging_) {
        SDL_FreeSurface(staging_);
        staging_ = nullptr;
    }
    // Staging is kept from frame to frame and remade only when missing or when the window's size
    // has changed.
    if (!direct && (!staging_ || staging_->w != shown_->w || staging_->h != shown_->h)) {
        if (staging_) SDL_FreeSurface(staging_);
        staging_ =
            SDL_CreateRGBSurfaceWithFormat(0, shown_->w, shown_->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!staging_) return false;
    }
    // Still null when open() calls this, before freshTarget() has run.
    if (target_) target_->retarget(drawnInto());
    return true;
}

void SurfacePresenter::present() {
    if (!shown_) return;
    if (staging_) SDL_BlitSurface(staging_, nullptr, shown_, nullptr);
    SDL_UpdateWindowSurface(window_);
}

bool SurfacePresenter::outputSize(int& width, int& height) const {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    width = surface->w;
    height = surface->h;
    return true;
}

SDL_Surface* SurfacePresenter::readFrame() {
    SDL_Surface* drawn = drawnInto();
    if (!drawn) return nullptr;
    // A new surface, for the caller to free.
    return SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
}

}  // namespace engine::sdl
