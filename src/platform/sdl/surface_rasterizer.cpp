/*
 * Fills meshes into a 32-bit SDL surface on the CPU, blending source-over with straight alpha.
 * draw() follows the mesh's index order, sending convex runs to convex() and the triangles between
 * them to triangle(). Both derive how much colour and texel position change per pixel, then walk
 * the rows and pass clipped spans to plainSpan, or to glyphSpan when there is a glyph page;
 * one-colour triangles are filled on the spot. Corner colours pass through ordered() first, so the
 * spans write one word layout whatever the target's. retarget() sets the surface and that channel
 * order together. A finished backdrop can be kept as runs of equal pixels and put back later.
 */
#include "platform/sdl/surface_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::sdl {

namespace {
// Interpolated channels: red, green, blue, alpha (0..255) and texel x, y.
enum { R, G, B, A, U, V, kChannels };

struct Corner {
    float x, y;
    float q[kChannels];
};

std::uint32_t pack(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// Source-over of one colour with straight alpha, red and blue multiplied side by side. The
// destination keeps its own alpha raised by the cover: a + da (255 - a) / 255.
struct Paint {
    // Red sits in the upper 16 bits and blue in the lower. A lane holds at most 255 * 255 + 128 =
    // 65153, so one never carries into the other.
    std::uint32_t rb, g;  // source channels times alpha
    std::uint32_t keep;   // 255 - alpha
    std::uint32_t alpha;
    Paint(int r, int gr, int b, int a)
        : rb((static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(b)) *
             static_cast<std::uint32_t>(a)),
          g(static_cast<std::uint32_t>(gr) * static_cast<std::uint32_t>(a) << 8),
          keep(255 - static_cast<std::uint32_t>(a)),
          alpha(static_cast<std::uint32_t>(a)) {}
    std::uint32_t over(std::uint32_t dst) const {
        // Adding 128 and then folding the high byte back in divides by 255 with rounding, without
        // a division. Source 200 at alpha 128 over 100: 25600 + 12700 + 128 = 38428, plus 38428 >>
        // 8 = 150 gives 38578, and >> 8 gives 150.
        std::uint32_t rb2 = rb + (dst & 0xFF00FF) * keep + 0x800080;
        std::uint32_t g2 = g + (dst & 0x00FF00) * keep + 0x008000;
        rb2 = ((rb2 + ((rb2 >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
        g2 = ((g2 + ((g2 >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
        std::uint32_t a2 = (dst >> 24) * keep + 0x80;
        // Cannot pass 255: the destination's part is at most 255 - alpha.
        a2 = alpha + ((a2 + (a2 >> 8)) >> 8);
        return a2 << 24 | rb2 | g2;
    }
};

std::uint32_t* rowAt(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

int channel(float v) {
    return std::clamp(static_cast<int>(v + 0.5f), 0, 255);
}

// The first pixel whose centre is at or past `edge`: ceil(edge - 0.5), without the slow ceil.
int firstCentre(float edge) {
    // The clamp keeps the cast to int in range for far-off corners.
    const float t = std::clamp(edge, -65536.0f, 65536.0f) - 0.5f;
    const int i = static_cast<int>(t);
    // The cast cuts toward zero, which is already the ceiling for negative t; only a positive
    // remainder needs the extra one. Edge 2.3 gives t = 1.8 and pixel 2, whose centre is 2.5; edge
    // 2.5 gives pixel 2 as well.
    return i + (t > static_cast<float>(i) ? 1 : 0);
}

// Fixed point 16.16 stepping of the colour channels along a span. Both ends are clamped, so
// every value between them is in range too.
struct Steps {
    std::int32_t v[4], d[4];
    // `count` pixels have count - 1 steps between them, taken as at least 1 so that a single pixel
    // does not divide by zero. From 10 to 20 over 5 pixels the step is 2.5, and at() reads 10, 13,
    // 15, 18, 20.
    Steps(const float* q, const float* dq, int count) {
        const float steps = static_cast<float>(count - 1);
        const float perStep = 65536.0f / std::max(steps, 1.0f);
        for (int i = 0; i < 4; ++i) {
            const float first = std::clamp(q[i], 0.0f, 255.0f);
            const float last = std::clamp(q[i] + dq[i] * steps, 0.0f, 255.0f);
            // The added half (32768) turns the plain shift in at() into rounding to the nearest
            // level.
            v[i] = static_cast<std::int32_t>(first * 65536.0f + 32768.0f);
            d[i] = static_cast<std::int32_t>((last - first) * perStep);
        }
    }
    int at(int i) const { return v[i] >> 16; }
    void next() {
        for (int i = 0; i < 4; ++i) v[i] += d[i];
    }
};

void plainSpan(std::uint32_t* row, int from, int to, const float* q, const float* dq) {
    // A span whose channels all drift by less than half a level from first pixel to last is drawn
    // in its first pixel's colour. That allows a plain fill when opaque, or one Paint for the
    // whole span instead of one per pixel.
    const float n = static_cast<float>(to - from - 1);
    bool uniform = true;
    for (int i = R; i <= A; ++i) uniform = uniform && std::fabs(dq[i] * n) < 0.5f;
    if (uniform) {
        const int r = channel(q[R]), g = channel(q[G]), b = channel(q[B]), a = channel(q[A]);
        if (a == 255) return std::fill(row + from, row + to, pack(r, g, b, 255));
        if (a == 0) return;
        const Paint paint(r, g, b, a);
        for (int x = from; x < to; ++x) row[x] = paint.over(row[x]);
        return;
    }
    Steps s(q, dq, to - from);
    // Needs both tests: the alpha must start at 255 and also not step away from it.
    if (s.d[A] == 0 && s.at(A) == 255) {  // an opaque gradient: no blending
        for (int x = from; x < to; ++x, s.next()) row[x] = pack(s.at(R), s.at(G), s.at(B), 255);
        return;
    }
    for (int x = from; x < to; ++x, s.next()) {
        // Alpha varies here, so each pixel chooses: opaque ones are overwritten, empty ones are
        // left alone, and only the rest pay for a blend.
        const int a = s.at(A);
        if (a == 255)
            row[x] = pack(s.at(R), s.at(G), s.at(B), 255);
        else if (a > 0)
            row[x] = Paint(s.at(R), s.at(G), s.at(B), a).over(row[x]);
    }
}

// Bilinear alpha of a glyph page at texel coordinates (x, y).
int coverage(const SDL_Surface& page, float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // Weights are in 256ths on each axis, so the two passes scale by 65536 in all and the final
    // shift by 16 brings the result back to 0..255. Between alphas 0 and 200 at a quarter of the
    // way, wx = 64 and the result is 50.
    const int wx = static_cast<int>((x - fx) * 256), wy = static_cast<int>((y - fy) * 256);
    auto alpha = [&](int tx, int ty) {
        // Samples past the page's border repeat its edge texel, so coordinates of -0.5 read no
        // memory outside it.
        tx = std::clamp(tx, 0, page.w - 1);
        ty = std::clamp(ty, 0, page.h - 1);
        const auto* line = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(page.pixels) + ty * page.pitch);
        return static_cast<int>(line[tx] >> 24);
    };
    const int top = alpha(x0, y0) * (256 - wx) + alpha(x0 + 1, y0) * wx;
    const int bottom = alpha(x0, y0 + 1) * (256 - wx) + alpha(x0 + 1, y0 + 1) * wx;
    return (top * (256 - wy) + bottom * wy) >> 16;
}

// Has no bounds check: glyphSpan calls it only after texelForPixel has accepted the row and the
// start column, and limits the count to the page's width.
int alphaAt(const SDL_Surface& page, int x, int y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(page.pixels) + y * page.pitch);
    return static_cast<int>(line[x] >> 24);
}

inline void cover(std::uint32_t& pixel, int coverage, int tint, const int rgb[3]) {
    // Glyph coverage times text alpha, rounded: coverage 100 at tint 128 gives (12800 + 127) / 255
    // = 50. The colour comes from the vertices; only the texel's alpha is used.
    const int a = (coverage * tint + 127) / 255;
    if (a == 255)
        pixel = pack(rgb[0], rgb[1], rgb[2], 255);
    else if (a > 0)
        pixel = Paint(rgb[0], rgb[1], rgb[2], a).over(pixel);
}

// Glyphs drawn at their own size land texel on pixel: no filtering needed, and most texels of a
// glyph's box are empty.
bool texelForPixel(const float* q, const float* dq, const SDL_Surface& page) {
    // One texel per pixel to the right and no drift up or down, so the whole span stays in one
    // texel row. The tolerances absorb float error in the gradients.
    const bool unscaled = std::fabs(dq[U] - 1) < 1e-3f && std::fabs(dq[V]) < 1e-3f;
    const bool aligned =
        std::fabs(q[U] - std::round(q[U])) < 0.02f && std::fabs(q[V] - std::round(q[V])) < 0.02f;
    // Texel coordinates already have half a texel taken off, so a pixel centre that falls on a
    // texel centre shows up here as a whole number.
    const int u = static_cast<int>(std::round(q[U])), v = static_cast<int>(std::round(q[V]));
    return unscaled && aligned && v >= 0 && v < page.h && u >= 0;
}

void glyphSpan(std::uint32_t* row, int from, int to, const float* q, const float* dq,
               const SDL_Surface& page) {
    // Colour and tint are read once, at the span's first pixel, and hold for the whole span; along
    // it only the texel position advances.
    const int rgb[3] = {channel(q[R]), channel(q[G]), channel(q[B])};
    const int tint = channel(q[A]);
    if (texelForPixel(q, dq, page)) {
        const int u = static_cast<int>(std::round(q[U])), v = static_cast<int>(std::round(q[V]));
        // Stops at the page's right edge; a start at or past it makes the count zero or negative
        // and nothing is drawn.
        const int count = std::min(to - from, page.w - u);
        for (int i = 0; i < count; ++i)
            if (const int c = alphaAt(page, u + i, v)) cover(row[from + i], c, tint, rgb);
        return;
    }
    float u = q[U], v = q[V];
    for (int x = from; x < to; ++x, u += dq[U], v += dq[V])
        if (const int c = coverage(page, u, v)) cover(row[x], c, tint, rgb);
}
}  // namespace

// The spans write ARGB words; a target laid out as RGBA bytes gets red and blue swapped on the
// way in, which the blending treats alike.
SurfaceRasterizer::SurfaceRasterizer(SDL_Surface* target, bool smoothEdges)
    : smoothEdges_(smoothEdges) {
    retarget(target);
}

// The accepted layouts are 32 bits a pixel with the three colours in the low 24 bits, differing
// only in the order of red and blue. In the two 888 formats the top byte is padding, so the alpha
// written there does not show.
bool SurfaceRasterizer::drawsInto(std::uint32_t format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ||
           format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
}

void SurfaceRasterizer::retarget(SDL_Surface* target) {
    target_ = target;
    // `target` is read at once and must not be null. Surface and channel order change together, as
    // a stale swapRedBlue_ would exchange red and blue in everything drawn.
    const std::uint32_t format = target->format->format;
    swapRedBlue_ = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
}

SDL_Color SurfaceRasterizer::ordered(SDL_Color c) const {
    // Works on the by-value copy. Pure red on an ABGR target becomes (0, 0, 255), which pack()
    // turns into 0xFF0000FF: red in that layout.
    if (swapRedBlue_) std::swap(c.r, c.b);
    return c;
}

void SurfaceRasterizer::clear(Color c) {
    const SDL_Color o = ordered({c.r, c.g, c.b, c.a});
    // SDL_FillRect takes a pixel word already in the surface's layout, which pack() after
    // ordered() gives.
    SDL_FillRect(target_, nullptr, pack(o.r, o.g, o.b, o.a));
}

// Records the target's present pixels as runs of equal words, so the backdrop must be fully drawn
// by now. Returns false and keeps nothing when the picture is too varied to shorten well.
bool SurfaceRasterizer::endBackdrop() {
    // At most one run per 16 pixels on average: a 1280 x 720 target may use 57600.
    const std::size_t most = static_cast<std::size_t>(target_->w) * target_->h / 16;
    backdrop_.clear();
    for (int y = 0; y < target_->h; ++y) {
        const std::uint32_t* row = rowAt(target_, y);
        for (int x = 0; x < target_->w;) {
            // Runs end with their row, which lets showBackdrop() restart at x = 0 on each one. A
            // row A A A B gives {A, 3} and {B, 1}.
            int end = x + 1;
            while (end < target_->w && row[end] == row[x]) ++end;
            // Tested before adding, so exactly `most` runs still fit; one more gives up and lets
            // the memory go.
            if (backdrop_.size() == most) {
                backdrop_.clear();
                backdrop_.shrink_to_fit();
                return false;
            }
            backdrop_.push_back({row[x], end - x});
            x = end;
        }
    }
    return true;
}

void SurfaceRasterizer::showBackdrop() {
    // One iterator runs on through all the rows. The stored words are raw pixels and the lengths
    // add up to the recorded width, so the target must have the size and layout it had in
    // endBackdrop(). With no runs kept, nothing is written.
    auto run = backdrop_.begin();
    for (int y = 0; y < target_->h; ++y) {
        std::uint32_t* row = rowAt(target_, y);
        for (int x = 0; x < target_->w && run != backdrop_.end(); x += run->length, ++run)
            std::fill(row + x, row + x + run->length, run->pixel);
    }
}

// Blending depends on order, so runs and loose triangles are drawn in the sequence of their
// indices; this needs convexRuns sorted by firstIndex.
void SurfaceRasterizer::draw(const Mesh& mesh, GlyphPage* page) {
    const SDL_Surface* texels = page ? page->pixels : nullptr;
    int next = 0;
    for (const Mesh::ConvexRun& run : mesh.convexRuns) {
        triangles(mesh, next, run.firstIndex, texels);
        convex(mesh, run, texels);
        // Skips the run's own triangles, which convex() has just covered. A run at index 12 with 6
        // triangles makes the next loose one start at 30.
        next = run.firstIndex + 3 * run.triangles;
    }
    triangles(mesh, next, static_cast<int>(mesh.indices.size()), texels);
}

void SurfaceRasterizer::triangles(const Mesh& mesh, int fromIndex, int toIndex,
                                  const SDL_Surface* page) {
    const auto& v = mesh.vertices;
    const auto& k = mesh.indices;
    for (int i = fromIndex; i + 2 < toIndex; i += 3)
        triangle(v[k[i]], v[k[i + 1]], v[k[i + 2]], page);
}

namespace {
// Walks one side of a convex polygon from its top corner down, giving the side's x on each row.
class Side {
public:
    // `step` is 1 or -1, the direction round the outline. The mesh and run are held by reference
    // and must outlive the walk unchanged.
    Side(const Mesh& mesh, const Mesh::ConvexRun& run, int top, int step)
        : mesh_(mesh), run_(run), at_(top), step_(step) {
        enter();
    }
    // Rows must be asked for from the top down, as the walk never goes back. One call may pass
    // several corners, when edges are shorter than a row or the polygon starts above the screen.
    float xAt(float sy) {
        // The guard ends the search after one trip round the outline, should no edge reach down to
        // sy.
        for (int guard = 0; guard < run_.corners && endY_ < sy; ++guard) {
            at_ = (at_ + step_ + run_.corners) % run_.corners;
            enter();
        }
        return x0_ + (sy - y0_) * slope_;
    }

private:
    const SDL_FPoint& corner(int i) const {
        return mesh_.vertices[mesh_.outline[run_.firstCorner + i]].position;
    }
    void enter() {
        const SDL_FPoint& a = corner(at_);
        // Adding the corner count before the modulo keeps the index from going negative when
        // stepping back from corner 0.
        const SDL_FPoint& b = corner((at_ + step_ + run_.corners) % run_.corners);
        x0_ = a.x;
        y0_ = a.y;
        endY_ = b.y;
        // Level or rising edges get slope 0 instead of a division by zero or a backward walk. An
        // edge from (10, 0) to (14, 8) has slope 0.5, so the row centre 2.5 crosses it at x =
        // 11.25.
        slope_ = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
    }
    const Mesh& mesh_;
    const Mesh::ConvexRun& run_;
    int at_, step_;
    float x0_ = 0, y0_ = 0, endY_ = 0, slope_ = 0;
};
}  // namespace

// A convex run filled as one polygon: one span per row instead of one per triangle crossed, the
// same pixel centres and the same colours as its triangles would give.
void SurfaceRasterizer::convex(const Mesh& mesh, const Mesh::ConvexRun& run,
                               const SDL_Surface* page) {
    auto corner = [&](int i) -> const SDL_Vertex& {
        return mesh.vertices[mesh.outline[run.firstCorner + i]];
    };
    int top = 0, bottom = 0;
    for (int i = 1; i < run.corners; ++i) {
        if (corner(i).position.y < corner(top).position.y) top = i;
        if (corner(i).position.y > corner(bottom).position.y) bottom = i;
    }
    // Colour gradients from the widest triangle of corners: the top, the bottom and the corner
    // farthest from the line through them.
    const SDL_FPoint a = corner(top).position, b = corner(bottom).position;
    // Taking the largest triangle keeps the divisor below as big as possible, so rounding disturbs
    // the gradients least. One triangle can speak for the polygon only because colours in a run
    // are linear across it.
    int far = top;
    float best = 0;
    for (int i = 0; i < run.corners; ++i) {
        const SDL_FPoint c = corner(i).position;
        const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        if (area > best) best = area, far = i;
    }
    if (best < 1e-3f) return;  // no area to cover
    const SDL_Vertex* tri[3] = {&corner(top), &corner(bottom), &corner(far)};
    const float ex1 = tri[1]->position.x - a.x, ey1 = tri[1]->position.y - a.y;
    const float ex2 = tri[2]->position.x - a.x, ey2 = tri[2]->position.y - a.y;
    // The signed form of `best`, hence never zero here; its sign cancels out in the gradients, so
    // either winding works.
    const float area = ex1 * ey2 - ex2 * ey1;
    const float tw = page ? static_cast<float>(page->w) : 0;
    const float th = page ? static_cast<float>(page->h) : 0;
    auto value = [&](const SDL_Vertex& v, int c) {
        const SDL_Color o = ordered(v.color);
        const float ch[kChannels] = {o.r * 1.0f,
                                     o.g * 1.0f,
                                     o.b * 1.0f,
                                     o.a * 1.0f,
                                     v.tex_coord.x * tw - 0.5f,
                                     v.tex_coord.y * th - 0.5f};
        return ch[c];
    };
    float q0[kChannels] = {}, dx[kChannels] = {}, dy[kChannels] = {};
    for (int c = 0; c < kChannels; ++c) {
        q0[c] = value(*tri[0], c);
        const float d1 = value(*tri[1], c) - q0[c], d2 = value(*tri[2], c) - q0[c];
        // Solves d1 = dx * ex1 + dy * ey1 and d2 = dx * ex2 + dy * ey2. With corners (0, 0), (0,
        // 10), (10, 0) and red 0, 0, 100 the area is -100, dx is 10 a pixel and dy is 0.
        dx[c] = (d1 * ey2 - d2 * ey1) / area;
        dy[c] = (d2 * ex1 - d1 * ex2) / area;
    }
    Side forward(mesh, run, top, 1), backward(mesh, run, top, -1);
    // A row counts when its centre is at or below the top and above the bottom: from y 1.2 to 4.5
    // that is rows 1, 2 and 3, while row 4, centred on 4.5, goes to whatever lies below.
    const int rowsFrom = std::max(0, firstCentre(a.y));
    const int rowsTo = std::min(target_->h, firstCentre(b.y));
    float q[kChannels] = {};
    for (int y = rowsFrom; y < rowsTo; ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        const float x1 = forward.xAt(sy), x2 = backward.xAt(sy);
        // Which side is on the left depends on the winding, hence the min and max.
        const int from = std::max(0, firstCentre(std::min(x1, x2)));
        const int to = std::min(target_->w, firstCentre(std::max(x1, x2)));
        if (from >= to) continue;
        // Values are worked out afresh at the first visible pixel's centre, so clipping at the
        // left or top does not shift the colours and no error builds up from row to row.
        const float ox = static_cast<float>(from) + 0.5f - a.x, oy = sy - a.y;
        for (int c = 0; c < kChannels; ++c) q[c] = q0[c] + dx[c] * ox + dy[c] * oy;
        std::uint32_t* row = rowAt(target_, y);
        if (page)
            glyphSpan(row, from, to, q, dx, *page);
        else
            plainSpan(row, from, to, q, dx);
    }
}

// Rows are walked from the top corner down; each covers the pixel centres between the two edges
// that cross it, half-open on both axes, so neighbouring triangles never blend a pixel twice.
void SurfaceRasterizer::triangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc,
                                 const SDL_Surface* page) {
    const float tw = page ? static_cast<float>(page->w) : 0;
    const float th = page ? static_cast<float>(page->h) : 0;
    auto corner = [&](const SDL_Vertex& s) {
        const SDL_Color o = ordered(s.color);
        return Corner{
            s.position.x,
            s.position.y,
            {static_cast<float>(o.r), static_cast<float>(o.g), static_cast<float>(o.b),
             static_cast<float>(o.a), s.tex_coord.x * tw - 0.5f, s.tex_coord.y * th - 0.5f}};
    };
    Corner p[3] = {corner(va), corner(vb), corner(vc)};
    // Three compare-and-swaps sort the corners by y. Colour and texel values move with them, and
    // the changed winding only flips the sign of `area`.
    if (p[1].y < p[0].y) std::swap(p[0], p[1]);
    if (p[2].y < p[1].y) std::swap(p[1], p[2]);
    if (p[1].y < p[0].y) std::swap(p[0], p[1]);
    const float ex1 = p[1].x - p[0].x, ey1 = p[1].y - p[0].y;
    const float ex2 = p[2].x - p[0].x, ey2 = p[2].y - p[0].y;
    const float area = ex1 * ey2 - ex2 * ey1;
    // Drops slivers and corners that are not finite before anything is divided by the area.
    if (std::fabs(area) < 1e-6f || !std::isfinite(area)) return;
    float dx[kChannels], dy[kChannels];
    for (int i = 0; i < kChannels; ++i) {
        const float d1 = p[1].q[i] - p[0].q[i], d2 = p[2].q[i] - p[0].q[i];
        dx[i] = (d1 * ey2 - d2 * ey1) / area;
        dy[i] = (d2 * ex1 - d1 * ex2) / area;
    }
    const int w = target_->w, h = target_->h;
    const int top = std::max(0, firstCentre(p[0].y));
    const int bottom = std::min(h, firstCentre(p[2].y));
    // ey2 is not zero here: with the corners sorted, equal top and bottom would have made the area
    // zero.
    const float longSlope = ex2 / ey2;
    // With a level top edge no row centre lies above the middle corner, so this 0 goes unused; the
    // same holds for lowerSlope with a level bottom edge.
    const float upperSlope = ey1 > 0 ? ex1 / ey1 : 0;
    const float lowerSlope = p[2].y > p[1].y ? (p[2].x - p[1].x) / (p[2].y - p[1].y) : 0;
    // One colour over the whole triangle (most shapes without a gradient): no interpolation.
    const bool flat = !page && dx[R] == 0 && dx[G] == 0 && dx[B] == 0 && dx[A] == 0 && dy[R] == 0 &&
                      dy[G] == 0 && dy[B] == 0 && dy[A] == 0;
    const int fr = channel(p[0].q[R]), fg = channel(p[0].q[G]), fb = channel(p[0].q[B]);
    const int fa = channel(p[0].q[A]);
    if (flat && fa == 0) return;
    const Paint paint(fr, fg, fb, fa);
    const std::uint32_t solid = pack(fr, fg, fb, 255);
    float q[kChannels];
    for (int y = top; y < bottom; ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        const float longX = p[0].x + (sy - p[0].y) * longSlope;
        // The long edge spans every row; the other side switches from the upper to the lower short
        // edge at the middle corner.
        const float shortX =
            sy < p[1].y ? p[0].x + (sy - p[0].y) * upperSlope : p[1].x + (sy - p[1].y) * lowerSlope;
        const float left = std::min(longX, shortX), right = std::max(longX, shortX);
        const int from = std::max(0, firstCentre(left));
        const int to = std::min(w, firstCentre(right));
        if (from >= to) continue;
        std::uint32_t* row = rowAt(target_, y);
        if (flat && fa == 255) {
            std::fill(row + from, row + to, solid);
            continue;
        }
        if (flat) {
            for (int x = from; x < to; ++x) row[x] = paint.over(row[x]);
            continue;
        }
        const float ox = static_cast<float>(from) + 0.5f - p[0].x, oy = sy - p[0].y;
        for (int i = 0; i < kChannels; ++i) q[i] = p[0].q[i] + dx[i] * ox + dy[i] * oy;
        if (page)
            glyphSpan(row, from, to, q, dx, *page);
        else
            plainSpan(row, from, to, q, dx);
    }
}

}  // namespace engine::sdl
