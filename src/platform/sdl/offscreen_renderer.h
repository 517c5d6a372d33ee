#pragma once
#include <SDL_render.h>
#include <SDL_surface.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/font_lookup.h"

namespace engine::sdl {

class SceneRenderer;

// Draws the live scene with SDL's software renderer into a surface of the engine::Screen size.
// Needs no display and no SDL video start-up. The surface, renderer and glyph atlas are kept
// while the screen size stays the same.
class OffscreenRenderer {
public:
    // The game's font, looked up on the first drawing (a run without screenshots never asks).
    OffscreenRenderer();
    explicit OffscreenRenderer(FontFile font);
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
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace engine::sdl
