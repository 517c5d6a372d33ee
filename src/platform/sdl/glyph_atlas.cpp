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
    if (face_) TTF_CloseFont(face_);
    if (earlyFace_) TTF_Quit();  // the start the early face was opened under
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

// One face serves every size and outline: a face of a CJK collection holds megabytes of tables,
// and glyphs are rasterised once each, so resizing it costs nothing that repeats.
TTF_Font* GlyphAtlas::face(int bucket, bool outlined) {
    if (!available()) return nullptr;
    if (!face_) {
        if (const OpenedFace early = takeEarlyFace(font_); early.face) {
            face_ = early.face;
            faceSize_ = early.size;
            earlyFace_ = true;
        }
    }
    if (!face_) {
        face_ = TTF_OpenFontIndex(font_.path.c_str(), bucket, font_.faceIndex);
        if (!face_) {
            Log::line("font: cannot open " + font_.path + " (face " +
                      std::to_string(font_.faceIndex) + "): " + TTF_GetError() +
                      ". Text is not drawn.");
            font_ = {};
            return nullptr;
        }
        faceSize_ = bucket;
    }
    if (faceSize_ != bucket && TTF_SetFontSize(face_, bucket) == 0) faceSize_ = bucket;
    const int outline = outlined ? outlineWidth(bucket) : 0;
    if (faceOutline_ != outline) TTF_SetFontOutline(face_, outline);
    faceOutline_ = outline;
    return faceSize_ == bucket ? face_ : nullptr;
}

const GlyphAtlas::Metrics* GlyphAtlas::metrics(int bucket) {
    if (auto it = metrics_.find(bucket); it != metrics_.end()) return &it->second;
    TTF_Font* f = face(bucket, false);
    if (!f) return nullptr;
    const Metrics m{static_cast<float>(bucket), static_cast<float>(TTF_FontAscent(f)),
                    static_cast<float>(TTF_FontLineSkip(f))};
    return &metrics_.emplace(bucket, m).first->second;
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(char32_t cp, int bucket, bool outlined) {
    const std::uint64_t k = key(cp, bucket, outlined);
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return &it->second;
    if (!face(bucket, false)) return nullptr;
    return &glyphs_.emplace(k, rasterise(cp, bucket, outlined)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::rasterise(char32_t cp, int bucket, bool outlined) {
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face(bucket, false), cp, &minX, &maxX, &minY, &maxY, &advance);
    g.advance = static_cast<float>(advance);
    ++rasterised_;
    TTF_Font* font = face(bucket, outlined);
    SDL_Surface* drawn = font ? TTF_RenderGlyph32_Blended(font, cp, {255, 255, 255, 255}) : nullptr;
    if (!drawn) return g;
    // SDL_ttf draws blended glyphs in the page's format already; anything else is converted.
    SDL_Surface* argb = drawn;
    if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
    }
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
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kFirstPageHeight, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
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

// A taller copy of the page: the glyphs keep their texels, the new rows are clear.
bool GlyphAtlas::grow(GlyphPage& page, int height) {
    SDL_Surface* taller =
        SDL_CreateRGBSurfaceWithFormat(0, kPageSize, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!taller) return false;
    SDL_FillRect(taller, nullptr, 0);
    SDL_SetSurfaceBlendMode(page.pixels, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(page.pixels, nullptr, taller, nullptr);
    SDL_FreeSurface(page.pixels);
    page.pixels = taller;
    page.dirty = {0, 0, kPageSize, height};
    return true;
}

// Shelf packing: glyphs fill a row left to right; a new row starts below the tallest of the
// last one. The page doubles in height when the rows reach its bottom, and a new page starts
// when it is as tall as it gets.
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
    int height = page->pixels->h;
    while (height < shelfY_ + h) height *= 2;
    if (height > page->pixels->h && !grow(*page, std::min(height, kPageSize))) return false;
    at = {shelfX_, shelfY_, w, h};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

}  // namespace engine::sdl
