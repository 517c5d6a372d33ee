/*
 * Draws the live scene into a memory surface and can save that frame as a PNG. savePng() goes
 * through render(), which first has prepare() keep or rebuild the surface, the draw target and the
 * scene renderer. Each of these is built on the one before, so a new screen size replaces them
 * all.
 */
#include "platform/sdl/offscreen_renderer.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/renderer_target.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/surface_rasterizer.h"

namespace engine::sdl {

OffscreenRenderer::OffscreenRenderer(Backend backend) : backend_(backend) {}
OffscreenRenderer::OffscreenRenderer(FontFile font, Backend backend)
    : font_(std::move(font)), backend_(backend) {}

OffscreenRenderer::~OffscreenRenderer() {
    release();
}

void OffscreenRenderer::release() {
    // Torn down in the reverse of the building order, as the scene renderer refers to *target_.
    scene_.reset();
    target_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

bool OffscreenRenderer::prepare() {
    const int w = Screen::width, h = Screen::height;
    // Checked before release(), so a bad size leaves the last good set in place.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        Log::line("screenshot: the screen size " + std::to_string(w) + " x " + std::to_string(h) +
                  " cannot be drawn");
        return false;
    }
    // A surface that is still here means the whole set is complete, because a failed build ends in
    // release().
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    release();
    // Our rasterizer draws in the byte order PNG files use, so a screenshot is written without
    // a converted copy of the frame.
    const auto format =
        backend_ == Backend::Rasterizer ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (surface_ && backend_ == Backend::SdlSoftware) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_) target_ = std::make_unique<RendererTarget>(renderer_);
    } else if (surface_) {
        target_ = std::make_unique<SurfaceRasterizer>(surface_);
    }
    // One test covers a failed surface, renderer or target, since release() has emptied target_.
    if (!target_) {
        Log::line(std::string("screenshot: cannot draw offscreen: ") + SDL_GetError());
        release();
        return false;
    }
    // Kept when the size changes, so the lookup is not repeated.
    if (!font_) font_ = gameFont();
    scene_ = std::make_unique<SceneRenderer>(*target_, *font_);
    return true;
}

SDL_Surface* OffscreenRenderer::render() {
    if (!prepare()) return nullptr;
    if (Scene* live = SceneManager::current()) live->prepareDraw();
    scene_->draw();
    // SDL queues drawing commands; presenting flushes them into surface_ before the caller reads
    // it.
    if (renderer_) SDL_RenderPresent(renderer_);
    return surface_;
}

std::string OffscreenRenderer::savePng(const std::string& path) {
    SDL_Surface* frame = render();
    if (!frame) return "the frame could not be drawn";
    return savePngFile(frame, path);
}

}  // namespace engine::sdl
