#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Text in a canvas, drawn with the CJK font. `text` may hold <color=#RRGGBB> tags. Lines wrap at
// `width` canvas units when it is above 0.
class Label : public Component {
public:
    std::string text;
    float fontSize = 28;
    Color color;
    TextAlign align = TextAlign::Center;
    float width = 0;
    bool outline = false;
    Color outlineColor{0, 0, 0, 255};
    // Above 0: the box holds this many characters at fontSize; a longer text is drawn smaller
    // to fit it, so a counter never runs into its neighbour whatever its value.
    int fitChars = 0;
    // Drawing only: while not empty it is drawn in place of `text` (a counter rolling up to its
    // value), and whoever reads `text` still reads the value.
    std::string shownText;

    const std::string& drawnText() const { return shownText.empty() ? text : shownText; }
    // The size the text is drawn at.
    float drawnFontSize() const;
};

// Text in the world (floating numbers): `fontSize` is the glyph height in world units.
class WorldText : public Component {
public:
    std::string text;
    float fontSize = 0.5f;
    Vec2 drawOffset;  // drawing only: the text is drawn this far (world units) off its node
    Color color;
    bool outline = true;
    Color outlineColor{0, 0, 0, 255};
};

}  // namespace engine
