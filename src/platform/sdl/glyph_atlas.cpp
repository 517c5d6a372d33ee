#include "platform/sdl/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace engine::sdl {

namespace {
constexpr int kPadding = 1;  // transparent border so filtering never bleeds between glyphs

std::uint64_t key(char32_t cp, int bucket, bool outlined) {
    return static_cast<std::uint64_t>(cp) | (static_cast<std::uint64_t>(bucket) << 24) |
           (outlined ? 1ull << 40 : 0);
}

// The ink's bounding box in an ARGB8888 surface; false when it has none.
bool inkBounds(const SDL_Surface& s, SDL_Rect& box) {
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return x1 >= 0;
}
}  // namespace

GlyphAtlas::GlyphAtlas(FontFile font) : font_(std::move(font)) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        Log::line(std::string("font: SDL_ttf cannot start: ") + TTF_GetError());
        font_ = {};
    }
}

GlyphAtlas::~GlyphAtlas() {
    for (auto& page : pages_) SDL_FreeSurface(page->pixels);
    for (auto& [bucket, f] : faces_) {
        if (f.plain) TTF_CloseFont(f.plain);
        if (f.outlined) TTF_CloseFont(f.outlined);
    }
    if (ttfStarted_) TTF_Quit();
}

int GlyphAtlas::bucketFor(float pixels) {
    const float p = std::clamp(pixels, 4.0f, 512.0f);
    const int step = p < 40.5f ? 1 : p < 81 ? 2 : p < 162 ? 4 : 8;
    return static_cast<int>(std::lround(p / static_cast<float>(step))) * step;
}

int GlyphAtlas::outlineWidth(int bucket) {
    return std::max(1, (bucket + 8) / 16);
}

GlyphAtlas::Face* GlyphAtlas::face(int bucket) {
    if (!available()) return nullptr;
    auto it = faces_.find(bucket);
    if (it == faces_.end()) {
        Face f;
        // The outlined face opens with the first outlined glyph: opening a CJK face costs
        // milliseconds, and most sizes never draw an outline.
        f.plain = TTF_OpenFontIndex(font_.path.c_str(), bucket, font_.faceIndex);
        if (!f.plain) {
            Log::line("font: cannot open " + font_.path + " (face " +
                      std::to_string(font_.faceIndex) + "): " + TTF_GetError() +
                      ". Text is not drawn.");
            font_ = {};
            return nullptr;
        }
        f.metrics = {static_cast<float>(bucket), static_cast<float>(TTF_FontAscent(f.plain)),
                     static_cast<float>(TTF_FontLineSkip(f.plain))};
        it = faces_.emplace(bucket, f).first;
    }
    return &it->second;
}

const GlyphAtlas::Metrics* GlyphAtlas::metrics(int bucket) {
    Face* f = face(bucket);
    return f ? &f->metrics : nullptr;
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(char32_t cp, int bucket, bool outlined) {
    const std::uint64_t k = key(cp, bucket, outlined);
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return &it->second;
    Face* f = face(bucket);
    if (!f) return nullptr;
    return &glyphs_.emplace(k, rasterise(*f, cp, bucket, outlined)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::rasterise(Face& f, char32_t cp, int bucket, bool outlined) {
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(f.plain, cp, &minX, &maxX, &minY, &maxY, &advance);
    g.advance = static_cast<float>(advance);
    ++rasterised_;
    if (outlined && !f.outlined) {
        f.outlined = TTF_OpenFontIndex(font_.path.c_str(), bucket, font_.faceIndex);
        if (f.outlined) TTF_SetFontOutline(f.outlined, outlineWidth(bucket));
    }
    TTF_Font* font = outlined ? f.outlined : f.plain;
    SDL_Surface* drawn = font ? TTF_RenderGlyph32_Blended(font, cp, {255, 255, 255, 255}) : nullptr;
    if (!drawn) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!argb) return g;
    SDL_Rect ink;
    SDL_Rect slot;
    if (inkBounds(*argb, ink) &&
        reserve(ink.w + 2 * kPadding, ink.h + 2 * kPadding, g.page, slot)) {
        g.src = {slot.x + kPadding, slot.y + kPadding, ink.w, ink.h};
        SDL_Rect from = ink, to = g.src;
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);  // copy the glyph's alpha as it is
        SDL_BlitSurface(argb, &from, g.page->pixels, &to);
        SDL_UnionRect(&g.page->dirty, &g.src, &g.page->dirty);
        // The glyph surface starts at the pen (or left of it for glyphs that overhang), at the
        // top of the line; an outlined one starts the outline's width further up and left.
        const int shift = outlined ? outlineWidth(bucket) : 0;
        g.left = static_cast<float>(std::min(0, minX) - shift + ink.x);
        g.top = static_cast<float>(-shift + ink.y);
    }
    SDL_FreeSurface(argb);
    return g;
}

GlyphPage* GlyphAtlas::newPage() {
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) {
        Log::line(std::string("font: cannot make a glyph page: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(pixels, nullptr, 0);
    auto page = std::make_unique<GlyphPage>();
    page->id = static_cast<int>(pages_.size());
    page->pixels = pixels;
    pages_.push_back(std::move(page));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    return pages_.back().get();
}

// Shelf packing: glyphs fill a row left to right; a new row starts below the tallest of the
// last one, a new page when the rows run out.
bool GlyphAtlas::reserve(int w, int h, GlyphPage*& page, SDL_Rect& at) {
    if (w > kPageSize || h > kPageSize) return false;
    if (!pages_.empty() && shelfX_ + w > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h > kPageSize) {
        if (static_cast<int>(pages_.size()) == kMaxPages) {
            if (!fullLogged_) Log::line("font: glyph atlas full; new glyphs are not drawn");
            fullLogged_ = true;
            return false;
        }
        if (!newPage()) return false;
    }
    page = pages_.back().get();
    at = {shelfX_, shelfY_, w, h};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

}  // namespace engine::sdl
