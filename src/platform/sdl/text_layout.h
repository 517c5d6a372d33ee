#pragma once
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/ui/label.h"

namespace engine::sdl {

// Rich text placed line by line, in pixels of its size bucket: x from the anchor, y down from
// the top of the block.
struct TextLayout {
    struct Placed {
        const GlyphAtlas::Glyph* fill = nullptr;
        const GlyphAtlas::Glyph* outline = nullptr;  // set for outlined text
        float x = 0, y = 0;                          // pen at the top of its line
        Color color;
    };
    std::vector<Placed> glyphs;
    float height = 0;
    int bucket = 0;
};

// Lays out text with <color=#RRGGBB> runs. With `wrapWidth` > 0 (bucket pixels) lines break
// before it, between CJK characters or after spaces, and align inside a box that wide centred on
// the anchor; without it, left-aligned text starts at the anchor, right-aligned text ends there
// and centred text is centred on it. Explicit newlines always break.
class TextLayouter {
public:
    void layout(GlyphAtlas& atlas, std::string_view text, Color base, int bucket, float wrapWidth,
                TextAlign align, bool outlined, TextLayout& out);

private:
    struct Item {
        char32_t cp;
        Color color;
        const GlyphAtlas::Glyph* fill;
        const GlyphAtlas::Glyph* outline;
    };
    struct Line {
        int begin, end;
        float width;
    };
    void breakLines(float wrapWidth);
    float lineWidth(int begin, int end) const;

    std::vector<Item> items_;
    std::vector<Line> lines_;
};

// Decodes one UTF-8 code point at `i` and moves past it; malformed bytes read as U+FFFD.
char32_t nextCodepoint(std::string_view text, std::size_t& i);

}  // namespace engine::sdl
