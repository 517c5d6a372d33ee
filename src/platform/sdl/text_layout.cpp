/*
 * Turns rich text into positioned glyphs in three passes: the text is decoded into one item per
 * character, the items are cut into lines, and each line is aligned and its glyphs placed. Lines
 * are index ranges into items_, so items_ must be complete before breakLines runs and unchanged
 * until placing ends. Both lists are members cleared on each call, which reuses their storage. The
 * result points at glyphs owned by the atlas rather than copying them.
 */
#include "platform/sdl/text_layout.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/rich_text.h"

namespace engine::sdl {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Ideographs, kana, CJK punctuation and full-width forms: a line may break around any of them.
bool breaksAround(char32_t cp) {
    return cp >= 0x2E80 && cp <= 0xFFEF;
}

// Closing punctuation never starts a line.
bool closesText(char32_t cp) {
    constexpr std::u32string_view closing = U"，。、！？：；）」』》〉】…,.!?:;)";
    return closing.find(cp) != std::u32string_view::npos;
}
}  // namespace

// The caller must ensure i is below text.size(), since the lead byte is read unchecked.
char32_t nextCodepoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return kReplacement;
    // The mask keeps the lead byte's payload bits, then each continuation byte adds six. For E4 B8
    // AD, extra is 2 and the lead gives 4, then 0x138, then 0x4E2D.
    char32_t cp = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so it is decoded next on its own: E4 followed by 41
        // gives U+FFFD and then 'A'.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

void TextLayouter::layout(GlyphAtlas& atlas, std::string_view text, Color base, int bucket,
                          float wrapWidth, TextAlign align, bool outlined, TextLayout& out) {
    out.glyphs.clear();
    out.height = 0;
    out.bucket = bucket;
    const GlyphAtlas::Metrics* m = atlas.metrics(bucket);
    if (!m) return;
    items_.clear();
    for (const TextRun& run : parseRichText(text, base)) {
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t cp = nextCodepoint(run.text, i);
            if (cp == '\r') continue;
            // A newline stays in the list without a glyph, because breakLines needs to see it.
            const GlyphAtlas::Glyph* fill = cp == '\n' ? nullptr : atlas.glyph(cp, bucket, false);
            const GlyphAtlas::Glyph* ring =
                outlined && cp != '\n' ? atlas.glyph(cp, bucket, true) : nullptr;
            items_.push_back({cp, run.color, fill, ring});
        }
    }
    breakLines(wrapWidth);
    float widest = 0;
    for (const Line& l : lines_) widest = std::max(widest, l.width);
    const float box = wrapWidth > 0 ? wrapWidth : widest;
    const float boxLeft = wrapWidth > 0 || align == TextAlign::Center ? -box / 2
                          : align == TextAlign::Left                  ? 0
                                                                      : -box;
    float y = 0;
    for (const Line& l : lines_) {
        float x = align == TextAlign::Left     ? boxLeft
                  : align == TextAlign::Center ? boxLeft + (box - l.width) / 2
                                               : boxLeft + box - l.width;
        for (int i = l.begin; i < l.end; ++i) {
            const Item& it = items_[i];
            if (it.fill) out.glyphs.push_back({it.fill, it.outline, x, y, it.color});
            x += it.fill ? it.fill->advance : 0;
        }
        y += m->lineSkip;
    }
    // Empty text still counts as one line, and a final newline adds an empty one, because
    // breakLines ends by adding whatever range remains.
    out.height = y;
}

float TextLayouter::lineWidth(int begin, int end) const {
    while (end > begin && items_[end - 1].cp == ' ') --end;  // trailing spaces take no room
    float w = 0;
    for (int i = begin; i < end; ++i) w += items_[i].fill ? items_[i].fill->advance : 0;
    return w;
}

// Greedy breaking: a line ends at the last chance to break before the text passes the width,
// or mid-word when a word alone is wider than a line.
void TextLayouter::breakLines(float wrapWidth) {
    lines_.clear();
    const int n = static_cast<int>(items_.size());
    int start = 0, chance = -1;
    float x = 0;
    // The gap between end and next drops the newline or spaces at the break, so they belong to no
    // line.
    auto endLine = [&](int end, int next) {
        lines_.push_back({start, end, lineWidth(start, end)});
        start = next;
        chance = -1;
        x = 0;
    };
    for (int i = 0; i < n;) {
        const Item& it = items_[i];
        if (it.cp == '\n') {
            endLine(i, i + 1);
            i = start;
            continue;
        }
        // A break before closing punctuation is refused, so when that mark overflows, an earlier
        // chance carries the character before it down too.
        if (i > start && !closesText(it.cp) &&
            (breaksAround(it.cp) || breaksAround(items_[i - 1].cp)))
            chance = i;
        const float advance = it.fill ? it.fill->advance : 0;
        // Spaces may hang past the edge. Requiring i > start puts at least one item on each
        // wrapped line, so a glyph wider than the limit cannot stall the loop. With width 100 and
        // advances of 30, "ab cd" overflows at 'c' and is cut at index 3; the first line measures
        // 60 without its space.
        if (wrapWidth > 0 && i > start && it.cp != ' ' && x + advance > wrapWidth) {
            const int cut = chance > start ? chance : i;
            int next = cut;
            while (next < n && items_[next].cp == ' ') ++next;
            endLine(cut, next);
            // Going back to the new start measures again the characters carried over from the cut
            // line.
            i = start;
            continue;
        }
        if (it.cp == ' ') chance = i + 1;
        x += advance;
        ++i;
    }
    lines_.push_back({start, n, lineWidth(start, n)});
}

}  // namespace engine::sdl
