#pragma once
#include <array>

#include "platform/sdl/affine.h"
#include "platform/sdl/mesh.h"
#include "platform/ui/image.h"

namespace engine::sdl {

// The part of an image's unit box (-0.5..0.5, y up) that its fill shows: one or two convex
// pieces, each the points p with n . p <= k for all of its half-planes. Horizontal fills grow from
// the left, vertical ones from the bottom, radial ones clockwise from the top.
struct FillRegion {
    struct HalfPlane {
        Vec2 n;
        float k = 0;
    };
    struct Piece {
        std::array<HalfPlane, 2> planes;
        int count = 0;
    };
    std::array<Piece, 2> pieces;
    int count = 0;
};

FillRegion fillRegion(Image::FillMethod method, float fill);

// Appends the parts of the triangles of `local` (unit-box coordinates) that lie inside `region`,
// mapped by `map`; colours are interpolated along the cuts.
void appendClipped(const Mesh& local, const FillRegion& region, const Affine& map, Mesh& out);

}  // namespace engine::sdl
