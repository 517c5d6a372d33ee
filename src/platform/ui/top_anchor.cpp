#include "platform/ui/top_anchor.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/ui/canvas.h"

namespace engine {

void TopAnchor::awake() {
    builtY_ = node().position.y;
}

void TopAnchor::start() {
    place();
}

// Each step too: a window may change its shape at any time.
void TopAnchor::fixedUpdate() {
    place();
}

void TopAnchor::place() {
    const Canvas* canvas = Canvas::of(node());
    if (!canvas) return;
    const float extra = canvas->size().y - Canvas::kReferenceHeight;
    node().position.y = builtY_ + std::max(0.0f, extra / 2);
}

}  // namespace engine
