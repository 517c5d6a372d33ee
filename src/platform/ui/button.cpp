#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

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

namespace {
// The button's centre and half extents on its canvas; zero extents for a node outside any.
struct Box {
    Vec2 centre;
    Vec2 half;
};

Box boxOf(const Button& button) {
    if (!Canvas::of(button.node())) return {};
    const auto placement = Canvas::placementOf(button.node());
    return {placement.position,
            {button.size.x * std::abs(placement.scale.x) * 0.5f,
             button.size.y * std::abs(placement.scale.y) * 0.5f}};
}

bool within(const Box& box, Vec2 half, Vec2 point) {
    // A button scaled to nothing (say, at the start of a pop-in) cannot be hit.
    return box.half.x > 0 && box.half.y > 0 && std::abs(point.x - box.centre.x) <= half.x &&
           std::abs(point.y - box.centre.y) <= half.y;
}

float& minimumTapPixels() {
    static float pixels = 0;
    return pixels;
}
}  // namespace

bool Button::contains(Vec2 canvasPoint) const {
    const Box box = boxOf(*this);
    return within(box, box.half, canvasPoint);
}

bool Button::reaches(Vec2 canvasPoint, float side) const {
    const Box box = boxOf(*this);
    const Vec2 half{std::max(box.half.x, side * 0.5f), std::max(box.half.y, side * 0.5f)};
    return within(box, half, canvasPoint);
}

float Button::distanceTo(Vec2 canvasPoint) const {
    const Box box = boxOf(*this);
    const float dx = std::max(std::abs(canvasPoint.x - box.centre.x) - box.half.x, 0.0f);
    const float dy = std::max(std::abs(canvasPoint.y - box.centre.y) - box.half.y, 0.0f);
    return std::hypot(dx, dy);
}

bool Button::canAnswer() const {
    return clickable && onClick && node().activeInHierarchy() && !node().destroyedInHierarchy();
}

bool Button::holdsOff() const {
    return Time::realTime < holdOffUntil;
}

namespace {
struct Candidate {
    Button* button;
    std::tuple<int, int> layer;  // the canvas' sortOrder, then its place among canvases
    bool exact;                  // on the button itself, not only in its grown area
};

// Every answering button whose (grown) area holds the point, bottom first.
std::vector<Candidate> candidatesAt(Scene& scene, Vec2 screenPixel) {
    std::map<const Canvas*, int> canvasRank;
    for (auto* canvas : scene.activeComponents<Canvas>())
        canvasRank.emplace(canvas, static_cast<int>(canvasRank.size()));
    std::vector<Candidate> out;
    for (auto* button : scene.activeComponents<Button>()) {
        const Canvas* canvas = Canvas::of(button->node());
        if (!canvas || !button->canAnswer()) continue;
        const Vec2 point = canvas->screenToCanvas(screenPixel);
        const float side = minimumTapPixels() / canvas->scaleFactor();
        if (!button->reaches(point, side)) continue;
        out.push_back({button, {canvas->sortOrder, canvasRank[canvas]}, button->contains(point)});
    }
    // Canvases draw by sortOrder, ties in tree order; inside one, later buttons draw on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.layer < b.layer; });
    return out;
}

Vec2 centreOf(const Button& button) {
    return Canvas::placementOf(button.node()).position;
}

// A grown area answers only where no button above it is hit and any hit below is what it sits
// on (holds its centre), not a neighbour.
bool grownAreaCounts(const std::vector<Candidate>& all, std::size_t index) {
    for (std::size_t other = 0; other < all.size(); ++other) {
        if (other == index || !all[other].exact) continue;
        if (other > index || !all[other].button->contains(centreOf(*all[index].button)))
            return false;
    }
    return true;
}
}  // namespace

Button* UiInput::buttonAt(Scene& scene, Vec2 screenPixel) {
    const auto all = candidatesAt(scene, screenPixel);
    Button* nearest = nullptr;
    float nearestDistance = 0;
    for (std::size_t i = all.size(); i-- > 0;) {
        if (all[i].exact || !grownAreaCounts(all, i)) continue;
        const Canvas* canvas = Canvas::of(all[i].button->node());
        const float d = all[i].button->distanceTo(canvas->screenToCanvas(screenPixel));
        if (!nearest || d < nearestDistance) {
            nearest = all[i].button;
            nearestDistance = d;
        }
    }
    if (nearest) return nearest;
    for (std::size_t i = all.size(); i-- > 0;)
        if (all[i].exact) return all[i].button;
    return nullptr;
}

void UiInput::setMinimumTapSize(float screenPixels) {
    minimumTapPixels() = std::max(screenPixels, 0.0f);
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
