#pragma once
#include <SDL_render.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace engine::sdl {

// Triangles ready for SDL_RenderGeometry. Cleared each frame but never shrunk, so a steady scene
// draws without allocating.
struct Mesh {
    // Consecutive triangles that together fill one convex polygon whose colours vary linearly
    // (one colour, or a straight gradient): a software rasterizer may fill it row by row as a
    // whole. Its corners, in order around it, are `corners` entries of `outline`.
    struct ConvexRun {
        int firstIndex = 0, triangles = 0;
        int firstCorner = 0, corners = 0;
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<ConvexRun> convexRuns;
    std::vector<int> outline;

    void clear() {
        vertices.clear();
        indices.clear();
        convexRuns.clear();
        outline.clear();
    }
    bool empty() const { return indices.empty(); }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Marks the triangles added next as one convex run over these corners (in order around it);
    // they must be added right after, `corners.size() - 2` of them.
    void convexRun(std::initializer_list<int> corners) {
        convexRuns.push_back({static_cast<int>(indices.size()),
                              static_cast<int>(corners.size()) - 2,
                              static_cast<int>(outline.size()), static_cast<int>(corners.size())});
        outline.insert(outline.end(), corners);
    }
    int add(Vec2 p, Color c, Vec2 uv = {}) {
        vertices.push_back({{p.x, p.y}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}});
        return vertexCount() - 1;
    }
    void triangle(int i, int j, int k) {
        indices.push_back(i);
        indices.push_back(j);
        indices.push_back(k);
    }
};

// Component-wise product of two colours (the tint of an image or the alpha of a part).
inline Color multiply(Color x, Color y) {
    auto m = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
}

inline Color lerp(Color x, Color y, float t) {
    auto l = [t](int p, int q) { return static_cast<std::uint8_t>(std::lround(p + (q - p) * t)); };
    return {l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)};
}

}  // namespace engine::sdl
