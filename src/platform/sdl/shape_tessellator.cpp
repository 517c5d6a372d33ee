#include "platform/sdl/shape_tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Edges shorter than this many pixels go without a soft fringe: the few pixels along them hardly
// show its smoothing, while a fighter's many small joints and caps would cost two triangles an
// edge (most of a frame's fringes). The long sides of limbs and blades keep theirs.
constexpr float kShortestFringedEdge = 6;
// Circles and ellipses at least this many pixels across their narrower radius keep their whole
// rim (a head, a hand, a foot shows its outline all round); smaller dots go without.
constexpr float kWholeRimRadius = 3;
// Pixels beyond a shape's own reach that its soft fringe and a line's mitres may cover.
constexpr float kMargin = 4;

// Segments for a full turn of a curve `radiusPx` pixels across: keeps the chord error near a
// third of a pixel. Six do that up to a radius of 2.5 px, so the many small dots and
// joints of a crowd of fighters take no more triangles than their look needs.
int turnSegments(float radiusPx) {
    const int n = static_cast<int>(std::ceil(3.8f * std::sqrt(std::max(radiusPx, 0.0f))));
    return std::clamp(n, 6, 96);
}

// Points from angle `from` to `to`, both ends included; no segments gives the start point alone.
void arc(std::vector<Vec2>& out, Vec2 c, float rx, float ry, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float f = segments > 0 ? static_cast<float>(i) / static_cast<float>(segments) : 0;
        const float t = from + (to - from) * f;
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
}

void turn(std::vector<Vec2>& out, float rx, float ry, int segments) {
    arc(out, {}, rx, ry, 0, kTau * static_cast<float>(segments - 1) / static_cast<float>(segments),
        segments - 1);
}

// Vertical gradients run over the bounding box of the points, top = first colour.
void verticalSpan(const std::vector<Vec2>& pts, float& low, float& high) {
    low = high = pts.empty() ? 0 : pts.front().y;
    for (Vec2 p : pts) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
}
}  // namespace

struct ShapeTessellator::Paint {
    enum class Mode { Flat, Radial, Vertical };
    Mode mode = Mode::Flat;
    Color inner, outer;  // radial: hub, rim; vertical: top, bottom
    float low = 0, high = 1;

    Color at(Vec2 p) const {
        if (mode != Mode::Vertical || high <= low) return inner;
        return lerp(outer, inner, std::clamp((p.y - low) / (high - low), 0.0f, 1.0f));
    }
    Color hub(Vec2 p) const { return mode == Mode::Radial ? inner : at(p); }
    Color rim(Vec2 p) const { return mode == Mode::Radial ? outer : at(p); }
};

bool outside(const Shape& s, const Affine& map, int width, int height) {
    // A circle about the shape's pivot holds all of it, turned or not.
    float reach = 0;
    switch (s.kind) {
        case Shape::Kind::Circle:
        case Shape::Kind::Ring:
            reach = s.radius;
            break;
        case Shape::Kind::Ellipse:
        case Shape::Kind::Rect:
        case Shape::Kind::Capsule:
            reach = s.size.length() / 2;
            break;
        case Shape::Kind::Polygon:
        case Shape::Kind::Line:
            for (Vec2 p : s.points) reach = std::max(reach, (p - s.center).length());
            break;
    }
    // A line's mitres reach out at most four half-widths.
    if (s.kind == Shape::Kind::Line) reach += 2 * s.thickness;
    const Vec2 c = map.apply(s.center);
    const float r = reach * map.maxAxisScale() + kMargin;
    return c.x + r < 0 || c.y + r < 0 || c.x - r > static_cast<float>(width) ||
           c.y - r > static_cast<float>(height);
}

void ShapeTessellator::add(const Shape& s, const Affine& map, float pixelScale, Color tint,
                           Mesh& out) {
    // The fringe is measured in pixels; `map` may lead to another space (an image's unit box).
    const float toOutput = pixelScale > 0 ? map.maxAxisScale() / pixelScale : 0;
    fringe_ = smoothEdges_ > 0 ? smoothEdges_ * toOutput : 0;
    shortestFringed_ = kShortestFringedEdge * toOutput;
    Paint paint;
    paint.inner = multiply(s.color, tint);
    paint.outer = s.gradient ? multiply(s.color2, tint) : paint.inner;
    if (paint.inner.a == 0 && paint.outer.a == 0) return;
    const bool round = s.kind == Shape::Kind::Circle || s.kind == Shape::Kind::Ellipse ||
                       s.kind == Shape::Kind::Ring;
    if (s.gradient) paint.mode = round ? Paint::Mode::Radial : Paint::Mode::Vertical;

    // Centred kinds are built around the origin and placed by `frame`; point lists keep their
    // coordinates and turn about `center`.
    const bool pointList = s.kind == Shape::Kind::Polygon || s.kind == Shape::Kind::Line;
    const Affine frame = pointList ? map * Affine::trs(s.center, s.rotation, {1, 1}) *
                                         Affine::trs({-s.center.x, -s.center.y}, 0, {1, 1})
                                   : map * Affine::trs(s.center, s.rotation, {1, 1});
    outline_.clear();
    switch (s.kind) {
        case Shape::Kind::Circle:
            if (s.radius * pixelScale >= kWholeRimRadius) shortestFringed_ = 0;
            turn(outline_, s.radius, s.radius, turnSegments(s.radius * pixelScale));
            return fan({}, paint, frame, out);
        case Shape::Kind::Ellipse: {
            const float rx = s.size.x / 2, ry = s.size.y / 2;
            if (std::min(rx, ry) * pixelScale >= kWholeRimRadius) shortestFringed_ = 0;
            turn(outline_, rx, ry, turnSegments(std::max(rx, ry) * pixelScale));
            return fan({}, paint, frame, out);
        }
        case Shape::Kind::Rect: {
            const float hw = s.size.x / 2, hh = s.size.y / 2;
            const float r = std::clamp(s.radius, 0.0f, std::min(hw, hh));
            // Square corners are arcs of no segments: one point each.
            const int q = r * pixelScale < 0.5f ? 0 : std::max(1, turnSegments(r * pixelScale) / 4);
            const float quarter = kTau / 4;
            arc(outline_, {hw - r, hh - r}, r, r, 0, quarter, q);
            arc(outline_, {r - hw, hh - r}, r, r, quarter, 2 * quarter, q);
            arc(outline_, {r - hw, r - hh}, r, r, 2 * quarter, 3 * quarter, q);
            arc(outline_, {hw - r, r - hh}, r, r, 3 * quarter, kTau, q);
            paint.low = -hh;
            paint.high = hh;
            return fan({}, paint, frame, out);
        }
        case Shape::Kind::Capsule: {
            const float r = s.size.y / 2, half = std::max(0.0f, s.size.x / 2 - r);
            const int h = std::max(2, turnSegments(r * pixelScale) / 2);
            arc(outline_, {half, 0}, r, r, -kTau / 4, kTau / 4, h);
            arc(outline_, {-half, 0}, r, r, kTau / 4, 3 * kTau / 4, h);
            paint.low = -r;
            paint.high = r;
            return fan({}, paint, frame, out);
        }
        case Shape::Kind::Ring:
            return ring(s, paint, frame, turnSegments(s.radius * pixelScale), out);
        case Shape::Kind::Polygon:
            if (s.points.size() < 3) return;
            verticalSpan(s.points, paint.low, paint.high);
            // The fan is open: the polygon's last edge runs back into the hub itself.
            outline_.assign(s.points.begin() + 1, s.points.end());
            return fan(s.points.front(), paint, frame, out, false);
        case Shape::Kind::Line:
            return line(s, paint, frame, out);
    }
}

void ShapeTessellator::fan(Vec2 hub, const Paint& paint, const Affine& map, Mesh& out,
                           bool closed) const {
    const int centre = out.add(map.apply(hub), paint.hub(hub));
    const int first = out.vertexCount();
    for (Vec2 p : outline_) out.add(map.apply(p), paint.rim(p));
    const int n = static_cast<int>(outline_.size());
    const int edges = closed ? n : n - 1;
    // Closed fans here are convex (circles, ellipses, rects, capsules); radial colours are not
    // linear over the whole shape, so those stay plain triangles.
    if (closed && paint.mode != Paint::Mode::Radial && n >= 3) {
        out.convexRuns.push_back(
            {static_cast<int>(out.indices.size()), edges, static_cast<int>(out.outline.size()), n});
        for (int i = 0; i < n; ++i) out.outline.push_back(first + i);
    }
    for (int i = 0; i < edges; ++i) out.triangle(centre, first + i, first + (i + 1) % n);
    if (closed && fringe_ > 0) addFringe(first, n, out.vertices[centre].position, out);
}

// A band `fringe_` wide around the rim fading to nothing: edges look smooth on renderers that
// do not smooth them.
void ShapeTessellator::addFringe(int first, int n, SDL_FPoint hub, Mesh& out) const {
    const int outer = out.vertexCount();
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint prev = out.vertices[first + (i + n - 1) % n].position;
        const SDL_FPoint next = out.vertices[first + (i + 1) % n].position;
        const SDL_Vertex here = out.vertices[first + i];
        Vec2 normal{next.y - prev.y, prev.x - next.x};
        const float len = normal.length();
        if (len <= 0)
            normal = {0, 0};
        else
            normal = normal * (fringe_ / len);
        const Vec2 away{here.position.x - hub.x, here.position.y - hub.y};
        if (normal.x * away.x + normal.y * away.y < 0) normal = normal * -1;
        const Vec2 at{here.position.x + normal.x, here.position.y + normal.y};
        out.add(at, {here.color.r, here.color.g, here.color.b, 0});
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const SDL_FPoint p = out.vertices[first + i].position;
        const SDL_FPoint q = out.vertices[first + j].position;
        if (std::hypot(q.x - p.x, q.y - p.y) < shortestFringed_) continue;
        out.triangle(first + i, first + j, outer + j);
        out.triangle(first + i, outer + j, outer + i);
    }
}

void ShapeTessellator::ring(const Shape& s, const Paint& paint, const Affine& map, int segments,
                            Mesh& out) {
    const float outer = s.radius, inner = std::max(0.0f, s.radius - s.thickness);
    const int first = out.vertexCount();
    for (int i = 0; i < segments; ++i) {
        const float t = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 dir{std::cos(t), std::sin(t)};
        out.add(map.apply(dir * inner), paint.hub(dir * inner));
        out.add(map.apply(dir * outer), paint.rim(dir * outer));
    }
    // A one-colour ring is a chain of convex quads (a radial one is not linear across them).
    const bool flat = paint.mode == Paint::Mode::Flat;
    for (int i = 0; i < segments; ++i) {
        const int a = first + 2 * i, b = first + 2 * ((i + 1) % segments);
        if (flat) out.convexRun({a, a + 1, b + 1, b});
        out.triangle(a, a + 1, b + 1);
        out.triangle(a, b + 1, b);
    }
}

void ShapeTessellator::line(const Shape& s, const Paint& paint, const Affine& map, Mesh& out) {
    const auto& pts = s.points;
    const int n = static_cast<int>(pts.size());
    if (n < 2) return;
    Paint p = paint;
    verticalSpan(pts, p.low, p.high);
    auto normal = [&](int i) {
        const Vec2 d = pts[i + 1] - pts[i];
        const float len = d.length();
        return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
    };
    offsets_.clear();
    for (int i = 0; i < n; ++i) {
        const Vec2 before = normal(std::max(i - 1, 0)), after = normal(std::min(i, n - 2));
        Vec2 miter = before + after;
        const float len = miter.length();
        miter = len > 1e-4f ? miter * (1 / len) : after;
        // Sharp corners would throw the miter far out: cap it at four half-widths.
        const float cosHalf = std::max(miter.x * after.x + miter.y * after.y, 0.25f);
        offsets_.push_back(miter * (s.thickness / 2 / cosHalf));
    }
    const int first = out.vertexCount();
    for (int i = 0; i < n; ++i) {
        const Vec2 l = pts[i] + offsets_[i], r = pts[i] - offsets_[i];
        out.add(map.apply(l), p.at(l));
        out.add(map.apply(r), p.at(r));
    }
    for (int i = 0; i + 1 < n; ++i) {
        const int a = first + 2 * i;
        out.triangle(a, a + 1, a + 3);
        out.triangle(a, a + 3, a + 2);
    }
}

}  // namespace engine::sdl
