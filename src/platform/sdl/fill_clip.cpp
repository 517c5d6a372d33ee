/*
 * Cuts a mesh down to the filled part of an image. fillRegion() describes that part as convex
 * pieces, each bounded by one or two half-planes, in the shape's local space; appendClipped()
 * clips each triangle against each piece and only then maps the result to its destination.
 */
#include "platform/sdl/fill_clip.h"

#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {
FillRegion::Piece piece(FillRegion::HalfPlane a) {
    return {{a, {}}, 1};
}
FillRegion::Piece piece(FillRegion::HalfPlane a, FillRegion::HalfPlane b) {
    return {{a, b}, 2};
}

// A clipped triangle has at most one extra corner per plane.
struct Corner {
    Vec2 p;
    float r, g, b, a;
};
using Polygon = std::array<Corner, 8>;

Corner between(const Corner& x, const Corner& y, float t) {
    return {x.p + (y.p - x.p) * t, x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t,
            x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// One pass of Sutherland-Hodgman: keeps the side n . p <= k.
int clip(const Polygon& in, int n, const FillRegion::HalfPlane& h, Polygon& out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& cur = in[i];
        const Corner& next = in[(i + 1) % n];
        const float dc = h.n.x * cur.p.x + h.n.y * cur.p.y - h.k;
        const float dn = h.n.x * next.p.x + h.n.y * next.p.y - h.k;
        // A corner on the line is kept here, and the strict tests below add no crossing for it, so
        // it is not doubled. With dc = -1 and dn = 3 the crossing lies at t = 0.25.
        if (dc <= 0) out[m++] = cur;
        if ((dc < 0 && dn > 0) || (dc > 0 && dn < 0)) out[m++] = between(cur, next, dc / (dc - dn));
    }
    return m;
}

Corner corner(const SDL_Vertex& v) {
    return {{v.position.x, v.position.y},
            v.color.r * 1.0f,
            v.color.g * 1.0f,
            v.color.b * 1.0f,
            v.color.a * 1.0f};
}

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(v));
}

void emit(const Polygon& poly, int n, const Affine& map, Mesh& out) {
    if (n < 3) return;
    const int first = out.vertexCount();
    for (int i = 0; i < n; ++i) {
        const Corner& c = poly[i];
        out.add(map.apply(c.p), {channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
    }
    // A fan is enough because a clipped triangle stays convex: n corners give n - 2 triangles.
    for (int i = 1; i + 1 < n; ++i) out.triangle(first, first + i, first + i + 1);
}
}  // namespace

FillRegion fillRegion(Image::FillMethod method, float fill) {
    FillRegion r;
    switch (method) {
        case Image::FillMethod::Horizontal:
            // The shape spans -0.5 to 0.5, so a fill of 0.25 keeps x <= -0.25, its first quarter.
            r.pieces[r.count++] = piece({{1, 0}, fill - 0.5f});
            break;
        case Image::FillMethod::Vertical:
            r.pieces[r.count++] = piece({{0, 1}, fill - 0.5f});
            break;
        case Image::FillMethod::Radial: {
            // The sweep ends on the ray u; points before it have cross(p, u) <= 0.
            const float angle = fill * 2 * std::numbers::pi_v<float>;
            // The angle runs from +y towards +x: a fill of 0.25 gives u = (1, 0), and beforeEnd
            // then keeps y >= 0.
            const Vec2 u{std::sin(angle), std::cos(angle)};
            const FillRegion::HalfPlane beforeEnd{{u.y, -u.x}, 0};
            if (fill <= 0.5f) {
                r.pieces[r.count++] = piece({{-1, 0}, 0}, beforeEnd);
            } else {
                // A sweep beyond half is not convex, so it is split into the whole x >= 0 half and
                // the part of the other half before the end.
                r.pieces[r.count++] = piece({{-1, 0}, 0});
                r.pieces[r.count++] = piece({{1, 0}, 0}, beforeEnd);
            }
            break;
        }
    }
    return r;
}

void appendClipped(const Mesh& local, const FillRegion& region, const Affine& map, Mesh& out) {
    Polygon a{}, b{};
    for (std::size_t t = 0; t + 2 < local.indices.size(); t += 3) {
        for (int pi = 0; pi < region.count; ++pi) {
            const auto& piece = region.pieces[pi];
            // Reloaded for each piece, since clipping overwrites a.
            for (int k = 0; k < 3; ++k) a[k] = corner(local.vertices[local.indices[t + k]]);
            int n = 3;
            for (int h = 0; h < piece.count && n >= 3; ++h) {
                n = clip(a, n, piece.planes[h], b);
                a = b;
            }
            emit(a, n, map, out);
        }
    }
}

}  // namespace engine::sdl
