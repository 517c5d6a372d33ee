#pragma once
#include <SDL_render.h>
#include <SDL_surface.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/font_lookup.h"

namespace engine::sdl {

class DrawTarget;
class SceneRenderer;

// Draws the live scene in software into a surface of the engine::Screen size. Needs no display
// and no SDL video start-up. The surface, target and glyph atlas are kept while the screen size
// stays the same.
class OffscreenRenderer {
public:
    enum class Backend {
        Rasterizer,   // our own span filler: the quick one, used for screenshots
        SdlSoftware,  // SDL's software renderer through SDL_RenderGeometry, to compare with
    };

    // The game's font, looked up on the first drawing (a run without screenshots never asks).
    explicit OffscreenRenderer(Backend backend = Backend::Rasterizer);
    OffscreenRenderer(FontFile font, Backend backend = Backend::Rasterizer);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // The drawn frame (owned by this object, valid until the next call), or null with a log line.
    SDL_Surface* render();
    // Draws and writes a PNG; empty on success, else the reason.
    std::string savePng(const std::string& path);
    // Null until the first render().
    SceneRenderer* scene() { return scene_.get(); }

private:
    bool prepare();
    void release();

    std::optional<FontFile> font_;
    Backend backend_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawTarget> target_;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace engine::sdl
