#pragma once
#include "platform/core/color.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/mesh.h"

namespace engine::sdl {

// Where the scene renderer's triangles go. Every batch is alpha-blended over what is there;
// a textured batch samples one glyph page, tinted by the vertex colours.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual void clear(Color background) = 0;
    // True when shapes should bring their own soft fringe (the target does not smooth edges
    // itself, and fringes cost it little).
    virtual bool wantsSmoothEdges() const { return false; }
    // `page` null: plain coloured triangles.
    virtual void draw(const Mesh& mesh, GlyphPage* page) = 0;

    // A backdrop: the frame's first layers, kept between frames while they stay the same. What is
    // drawn after beginBackdrop() (false: this target keeps none) up to endBackdrop() is the
    // backdrop; it is on the frame either way, and endBackdrop() says whether it was kept.
    virtual bool beginBackdrop() { return false; }
    virtual bool endBackdrop() { return false; }
    // Puts the kept backdrop on the frame in place of clear().
    virtual void showBackdrop() {}
};

}  // namespace engine::sdl
