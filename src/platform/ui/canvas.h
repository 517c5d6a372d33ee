#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// The root of a UI tree. UI nodes are placed in canvas units relative to their parent, y up, with
// the canvas origin at the centre of the screen. The reference size is 640 x 1136; on standard and
// tall screens the canvas matches the screen's width (640 units across), on wide screens
// (height / width < 1.5) its height (1136 units up).
class Canvas : public Component {
public:
    // Where a UI node sits on its canvas: its local transform composed with its parents' up to,
    // but not including, the canvas node (the canvas node itself stands for the screen).
    struct Placement {
        Vec2 position;
        Vec2 scale{1, 1};
    };

    static constexpr float kReferenceWidth = 640, kReferenceHeight = 1136;
    // Draw order among canvases; higher draws later.
    int sortOrder = 0;

    // Pixels per canvas unit for the current Screen size.
    float scaleFactor() const;
    // Size of the canvas in canvas units for the current Screen size.
    Vec2 size() const;
    bool matchesHeight() const;
    // Screen pixels (top-left origin) <-> canvas units (centre origin, y up).
    Vec2 screenToCanvas(Vec2 pixel) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    // The canvas that holds `n`, or null for a node outside any canvas.
    static Canvas* of(const class Node& n);
    // Placement of `n` on Canvas::of(n); its world x, y and scale when it has no canvas.
    static Placement placementOf(const class Node& n);
};

}  // namespace engine
