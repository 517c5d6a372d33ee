#pragma once
#include <vector>

#include "platform/core/shape.h"
#include "platform/sdl/affine.h"
#include "platform/sdl/mesh.h"

namespace engine::sdl {

// True when nothing of `shape`, placed in pixels by `map`, can land on a `width` x `height`
// screen: it need not be made into triangles at all.
bool outside(const Shape& shape, const Affine& map, int width, int height);

// Turns shapes into triangles. Curves get as many segments as their size in pixels needs, so a
// small orb stays cheap and a large ring stays round. Keeps its scratch buffers between calls.
class ShapeTessellator {
public:
    // Appends `shape` to `out`: points mapped by `map`, colours multiplied by `tint`. `pixelScale`
    // is how many pixels one unit of the shape's space covers (it sets the curve detail).
    void add(const Shape& shape, const Affine& map, float pixelScale, Color tint, Mesh& out);
    void add(const Shape& shape, const Affine& map, Color tint, Mesh& out) {
        add(shape, map, map.maxAxisScale(), tint, out);
    }

    // Width in pixels of a fading fringe around round and rectangular shapes; 0 for none. Only
    // edges long enough to show it get one, and the whole rim of rounds big enough to show it.
    void setSmoothEdges(float pixels) { smoothEdges_ = pixels; }

private:
    struct Paint;
    void addFringe(int first, int n, SDL_FPoint hub, Mesh& out) const;
    void fan(Vec2 hub, const Paint& paint, const Affine& map, Mesh& out, bool closed = true) const;
    void ring(const Shape& s, const Paint& paint, const Affine& map, int segments, Mesh& out);
    void line(const Shape& s, const Paint& paint, const Affine& map, Mesh& out);

    float smoothEdges_ = 0;
    float fringe_ = 0;           // in the output space of the shape being added
    float shortestFringed_ = 0;  // the same
    std::vector<Vec2> outline_;
    std::vector<Vec2> offsets_;
};

}  // namespace engine::sdl
