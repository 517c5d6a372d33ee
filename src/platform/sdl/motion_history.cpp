#include "platform/sdl/motion_history.h"

#include <algorithm>

#include "platform/sdl/node_affine.h"
#include "platform/ui/canvas.h"

namespace engine::sdl {

void MotionHistory::fixedStep(Scene& scene, float) {
    ++step_;
    record(scene.root());
    std::erase_if(tracks_, [&](const auto& t) { return t.second.step != step_; });
}

void MotionHistory::record(Node& n) {
    if (!n.activeSelf() || n.destroyed()) return;
    if (n.get<Canvas>()) {
        // The canvas node stands for the screen: its own placement does not move the UI.
        for (auto& child : n.children()) recordOnCanvas(*child, {});
        return;
    }
    if (!n.components().empty()) keep(n, n.worldPosition(), false);
    for (auto& child : n.children()) record(*child);
}

void MotionHistory::recordOnCanvas(Node& n, const Affine& parentToCanvas) {
    if (!n.activeSelf() || n.destroyed()) return;
    const Affine toCanvas = parentToCanvas * localAffine(n);
    if (!n.components().empty()) keep(n, {toCanvas.tx, toCanvas.ty, 0}, true);
    for (auto& child : n.children()) recordOnCanvas(*child, toCanvas);
}

void MotionHistory::keep(Node& n, Vec3 at, bool onCanvas) {
    Track& t = tracks_[&n];
    // A node new to this step, or moved between the world and a canvas, starts where it is.
    const bool same = t.ref.get() == &n && t.step == step_ - 1 && t.onCanvas == onCanvas;
    t.before = same ? t.now : at;
    t.now = at;
    t.ref = n.ref();
    t.step = step_;
    t.onCanvas = onCanvas;
}

Vec2 MotionHistory::lag(const Node& n, float progress) const {
    auto it = tracks_.find(&n);
    if (it == tracks_.end() || it->second.ref.get() != &n) return {};
    const Track& t = it->second;
    const Vec2 moved = (t.now - t.before).xy();
    if (moved.length() > (t.onCanvas ? kCanvasJump : kJump)) return {};
    return moved * (std::clamp(progress, 0.0f, 1.0f) - 1);
}

}  // namespace engine::sdl
