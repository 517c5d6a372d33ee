#pragma once
#include <SDL_surface.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/draw_target.h"

namespace engine::sdl {

// Fills triangles straight into a 32-bit surface: the offscreen path and the window's on a
// software GL, several times quicker than SDL's own software renderer for the same picture. Pixel
// centres inside a triangle are covered (edges shared by two triangles belong to exactly one),
// colours and texture coordinates are interpolated linearly, glyph pages are sampled bilinearly
// (their alpha only: glyphs are white), and everything is blended source-over with straight alpha.
// The backdrop is kept as runs of equal pixels along each row (the arena's washes are flat across),
// so it costs a fraction of a frame's memory; one too varied to pack that small is not kept.
class SurfaceRasterizer : public DrawTarget {
public:
    // `target` is one of the formats drawsInto() takes. With `smoothEdges` shapes bring their
    // soft fringes, as on a GL (a window's frames); without, edges are hard (quicker).
    explicit SurfaceRasterizer(SDL_Surface* target, bool smoothEdges = false);

    // ARGB8888 or ABGR8888 (RGBA bytes, as PNG files keep them), or either without alpha (a
    // window's surface).
    static bool drawsInto(std::uint32_t format);
    // Draws into `target` from now on, of the same format family; a kept backdrop stays kept.
    void retarget(SDL_Surface* target);

    void clear(Color background) override;
    bool wantsSmoothEdges() const override { return smoothEdges_; }
    void draw(const Mesh& mesh, GlyphPage* page) override;
    bool beginBackdrop() override { return true; }
    bool endBackdrop() override;
    void showBackdrop() override;

private:
    void triangles(const Mesh& mesh, int fromIndex, int toIndex, const SDL_Surface* page);
    void convex(const Mesh& mesh, const Mesh::ConvexRun& run, const SDL_Surface* page);
    void triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                  const SDL_Surface* page);

    SDL_Color ordered(SDL_Color c) const;

    struct Run {
        std::uint32_t pixel;
        int length;
    };

    SDL_Surface* target_ = nullptr;
    bool swapRedBlue_ = false;
    bool smoothEdges_;
    std::vector<Run> backdrop_;  // row after row
};

}  // namespace engine::sdl
