#include "platform/sdl/motion_history.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace engine::sdl {

void MotionHistory::fixedStep(Scene& scene, float) {
    ++step_;
    record(scene.root());
    std::erase_if(tracks_, [&](const auto& t) { return t.second.step != step_; });
}

void MotionHistory::record(Node& n) {
    if (!n.activeSelf() || n.destroyed() || n.get<Canvas>()) return;
    if (!n.components().empty()) {
        const Vec3 at = n.worldPosition();
        Track& t = tracks_[&n];
        const bool same = t.ref.get() == &n && t.step == step_ - 1;
        t.before = same ? t.now : at;
        t.now = at;
        t.ref = n.ref();
        t.step = step_;
    }
    for (auto& child : n.children()) record(*child);
}

Vec2 MotionHistory::lag(const Node& n, float progress) const {
    auto it = tracks_.find(&n);
    if (it == tracks_.end() || it->second.ref.get() != &n) return {};
    const Vec2 moved = (it->second.now - it->second.before).xy();
    if (moved.length() > kJump) return {};
    return moved * (std::clamp(progress, 0.0f, 1.0f) - 1);
}

}  // namespace engine::sdl
