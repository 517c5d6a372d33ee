/*
 * Converts between screen pixels and canvas units and finds where a node sits on its canvas. The
 * conversions share scaleFactor, which is worked out from the Screen size at each call, so a
 * resized window counts at once. placementOf climbs the parents from the node to its canvas.
 */
#include "platform/ui/canvas.h"

#include <numbers>

#include "platform/core/node.h"
#include "platform/device/screen.h"

namespace engine {

namespace {
// A point in `n`'s local space taken into its parent's space.
Vec2 toParent(const Node& n, Vec2 p) {
    const float r = n.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    // Scale, then rotate, then shift: with an uneven scale another order would land elsewhere.
    const float x = p.x * n.scale.x, y = p.y * n.scale.y;
    return {n.position.x + x * c - y * s, n.position.y + x * s + y * c};
}
}  // namespace

bool Canvas::matchesHeight() const {
    return Screen::width > 0 &&
           static_cast<float>(Screen::height) / static_cast<float>(Screen::width) < 1.5f;
}

float Canvas::scaleFactor() const {
    return matchesHeight() ? Screen::height / kReferenceHeight : Screen::width / kReferenceWidth;
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    if (s <= 0) return {kReferenceWidth, kReferenceHeight};
    // A 1280 x 2560 screen has ratio 2 and scale 2, so the canvas is 640 x 1280.
    return {Screen::width / s, Screen::height / s};
}

Vec2 Canvas::screenToCanvas(Vec2 pixel) const {
    const float s = scaleFactor();
    if (s <= 0) return {};
    return {(pixel.x - Screen::width * 0.5f) / s, (Screen::height * 0.5f - pixel.y) / s};
}

Vec2 Canvas::canvasToScreen(Vec2 canvasPoint) const {
    const float s = scaleFactor();
    return {Screen::width * 0.5f + canvasPoint.x * s, Screen::height * 0.5f - canvasPoint.y * s};
}

Canvas* Canvas::of(const Node& n) {
    return n.getInParents<Canvas>();
}

Canvas::Placement Canvas::placementOf(const Node& n) {
    const Canvas* canvas = of(n);
    const Node* stop = canvas ? &canvas->node() : nullptr;
    if (&n == stop) return {};
    Placement p{n.position.xy(), {n.scale.x, n.scale.y}};
    // With no canvas `stop` is null and the climb ends at the root, which gives world values.
    for (const Node* up = n.parent(); up && up != stop; up = up->parent()) {
        p.position = toParent(*up, p.position);
        p.scale = {p.scale.x * up->scale.x, p.scale.y * up->scale.y};
    }
    return p;
}

}  // namespace engine
