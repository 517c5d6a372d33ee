#pragma once
#include <SDL_surface.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_lookup.h"

namespace engine::sdl {

// One page of the glyph atlas: white glyphs with alpha (ARGB8888) that the draw targets sample
// or mirror into a texture. `dirty` covers what changed since a target last took it. A page is
// kPageSize wide and grows downwards as glyphs fill it, so `pixels` may be replaced by a taller
// surface holding the same glyphs at the same places.
struct GlyphPage {
    int id = 0;
    SDL_Surface* pixels = nullptr;
    SDL_Rect dirty{};
};

// Glyphs rasterised once per size bucket into atlas pages, then drawn as textured quads. A glyph,
// once drawn, is never rasterised again for the life of the atlas, so changing numbers and CJK
// text cost lookups, not font rendering.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;  // the width, and the most a page grows to
    static constexpr int kFirstPageHeight = 64;
    static constexpr int kMaxPages = 8;

    struct Glyph {
        GlyphPage* page = nullptr;  // null: nothing to draw (a space, or the atlas is full)
        SDL_Rect src{};             // texels in the page (kept when the page grows)
        // Top-left of the ink from the pen, measured from the top of the line; bucket pixels.
        float left = 0, top = 0;
        float advance = 0;
    };
    struct Metrics {
        float size = 0;  // the bucket's pixel size
        float ascent = 0;
        float lineSkip = 0;
    };

    explicit GlyphAtlas(FontFile font);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False when there is no font: text is then not drawn.
    bool available() const { return !font_.path.empty(); }
    // The bucket that text `pixels` high is drawn from: the nearest size on a ladder of whole
    // pixels fine enough (steps of 1 up to 40, then 2, 4, 8) that it is never 2.5 % off.
    static int bucketFor(float pixels);
    // Null when the font cannot be opened at that size.
    const Metrics* metrics(int bucket);
    // The glyph of `codepoint` at `bucket` (with its outline when `outlined`); rasterised on its
    // first use only. Null when the font cannot be opened at that size.
    const Glyph* glyph(char32_t codepoint, int bucket, bool outlined);
    // Outline width in pixels of an outlined glyph at `bucket`.
    static int outlineWidth(int bucket);
    int rasterisedCount() const { return rasterised_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    // The one face of the font file, set to `bucket` pixels and to an outline or none.
    TTF_Font* face(int bucket, bool outlined);
    Glyph rasterise(char32_t codepoint, int bucket, bool outlined);
    bool reserve(int w, int h, GlyphPage*& page, SDL_Rect& at);
    GlyphPage* newPage();
    bool grow(GlyphPage& page, int height);

    FontFile font_;
    TTF_Font* face_ = nullptr;
    int faceSize_ = 0, faceOutline_ = 0;
    std::map<int, Metrics> metrics_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::unique_ptr<GlyphPage>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int rasterised_ = 0;
    bool fullLogged_ = false;
    bool ttfStarted_ = false;
    bool earlyFace_ = false;  // face_ came opened from the font lookup, with a start of its own
};

}  // namespace engine::sdl
