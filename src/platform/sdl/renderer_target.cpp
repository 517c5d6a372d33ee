/*
 * Sends meshes to an SDL renderer and keeps the textures they need. A mesh with a glyph page first
 * goes through textureFor(), which creates or refreshes that page's texture; a mesh without one is
 * drawn in its vertex colours. Between beginBackdrop() and endBackdrop() the same calls land in
 * the backdrop texture. The renderer is borrowed and must outlive this object, whose destructor
 * still destroys textures made from it.
 */
#include "platform/sdl/renderer_target.h"

#include <string>

#include "platform/core/log.h"

namespace engine::sdl {

RendererTarget::RendererTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

RendererTarget::~RendererTarget() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
}

void RendererTarget::clear(Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // Untextured geometry blends by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* RendererTarget::textureFor(GlyphPage& page) {
    if (page.id >= static_cast<int>(textures_.size())) textures_.resize(page.id + 1, nullptr);
    SDL_Texture*& t = textures_[page.id];
    int w = 0, h = 0;
    if (t && (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0 || w != page.pixels->w ||
              h != page.pixels->h)) {
        SDL_DestroyTexture(t);  // the page grew
        t = nullptr;
    }
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              page.pixels->w, page.pixels->h);
        if (!t) {
            Log::line(std::string("draw: cannot make a glyph texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // A new texture has no contents yet, so the whole page is marked for upload.
        page.dirty = {0, 0, page.pixels->w, page.pixels->h};
    }
    if (!SDL_RectEmpty(&page.dirty)) {
        // Address of the dirty rectangle's first pixel: at (10, 2) with a pitch of 1024 it is byte
        // 2 * 1024 + 10 * 4 = 2088.
        const auto* from = static_cast<const std::uint8_t*>(page.pixels->pixels) +
                           page.dirty.y * page.pixels->pitch + page.dirty.x * 4;
        SDL_UpdateTexture(t, &page.dirty, from, page.pixels->pitch);
        page.dirty = {};
    }
    return t;
}

void RendererTarget::draw(const Mesh& mesh, GlyphPage* page) {
    if (mesh.empty()) return;
    SDL_Texture* texture = page ? textureFor(*page) : nullptr;
    // Without its texture a glyph batch would come out as solid boxes, so it is dropped.
    if (page && !texture) return;
    SDL_RenderGeometry(renderer_, texture, mesh.vertices.data(), mesh.vertexCount(),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

bool RendererTarget::beginBackdrop() {
    int w = 0, h = 0, tw = 0, th = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    if (backdrop_ &&
        (SDL_QueryTexture(backdrop_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(backdrop_);  // the window changed size
        backdrop_ = nullptr;
    }
    if (!backdrop_) {
        backdrop_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // The render target has not been switched yet, so the caller can go on drawing to the
        // output.
        if (!backdrop_) return false;
        // Copied pixel for pixel over whatever the frame held.
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
    }
    return SDL_SetRenderTarget(renderer_, backdrop_) == 0;
}

bool RendererTarget::endBackdrop() {
    SDL_SetRenderTarget(renderer_, nullptr);
    showBackdrop();
    return true;
}

void RendererTarget::showBackdrop() {
    SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
    // Set again here because a frame that starts from the kept backdrop does not go through
    // clear().
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::sdl
