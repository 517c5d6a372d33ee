#include "platform/ui/button.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
std::function<void(Button&)>& tapObserver() {
    static std::function<void(Button&)> observer;
    return observer;
}
}  // namespace

bool Button::contains(Vec2 canvasPoint) const {
    if (!Canvas::of(node())) return false;
    const auto placement = Canvas::placementOf(node());
    const float halfW = size.x * std::abs(placement.scale.x) * 0.5f;
    const float halfH = size.y * std::abs(placement.scale.y) * 0.5f;
    // A button scaled to nothing (say, at the start of a pop-in) cannot be hit.
    return halfW > 0 && halfH > 0 && std::abs(canvasPoint.x - placement.position.x) <= halfW &&
           std::abs(canvasPoint.y - placement.position.y) <= halfH;
}

bool Button::canAnswer() const {
    return clickable && onClick && node().activeInHierarchy() && !node().destroyedInHierarchy();
}

bool Button::holdsOff() const {
    return Time::realTime < holdOffUntil;
}

Button* UiInput::buttonAt(Scene& scene, Vec2 screenPixel) {
    // Canvases draw by sortOrder, ties in tree order; inside one, later buttons draw on top.
    std::map<const Canvas*, int> canvasRank;
    for (auto* canvas : scene.activeComponents<Canvas>())
        canvasRank.emplace(canvas, static_cast<int>(canvasRank.size()));
    Button* top = nullptr;
    std::tuple<int, int> topKey{};
    for (auto* button : scene.activeComponents<Button>()) {
        const Canvas* canvas = Canvas::of(button->node());
        if (!canvas || !button->canAnswer()) continue;
        if (!button->contains(canvas->screenToCanvas(screenPixel))) continue;
        const std::tuple key{canvas->sortOrder, canvasRank[canvas]};
        if (!top || key >= topKey) {
            top = button;
            topKey = key;
        }
    }
    return top;
}

bool UiInput::tap(Button& button) {
    if (!button.canAnswer() || button.holdsOff()) return false;
    if (tapObserver()) tapObserver()(button);
    // A copy, so a handler that replaces its own button's onClick does not pull the floor away.
    auto handler = button.onClick;
    handler();
    return true;
}

void UiInput::holdOff(Node& root, double seconds) {
    if (auto* button = root.get<Button>()) button->holdOffUntil = Time::realTime + seconds;
    for (const auto& child : root.children()) holdOff(*child, seconds);
}

void UiInput::setTapObserver(std::function<void(Button&)> observer) {
    tapObserver() = std::move(observer);
}

}  // namespace engine
