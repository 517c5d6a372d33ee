#pragma once
#include <SDL_render.h>

#include <vector>

#include "platform/sdl/draw_target.h"

namespace engine::sdl {

// Draws through an SDL renderer with SDL_RenderGeometry. Glyph pages are mirrored into
// textures, uploading only what changed since the last batch that used them. The backdrop is a
// target texture of the output's size, copied onto each frame.
class RendererTarget : public DrawTarget {
public:
    explicit RendererTarget(SDL_Renderer* renderer);
    ~RendererTarget() override;
    RendererTarget(const RendererTarget&) = delete;
    RendererTarget& operator=(const RendererTarget&) = delete;

    void clear(Color background) override;
    bool wantsSmoothEdges() const override { return true; }
    void draw(const Mesh& mesh, GlyphPage* page) override;
    bool beginBackdrop() override;
    bool endBackdrop() override;
    void showBackdrop() override;

private:
    SDL_Texture* textureFor(GlyphPage& page);

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;  // by page id
    SDL_Texture* backdrop_ = nullptr;
};

}  // namespace engine::sdl
