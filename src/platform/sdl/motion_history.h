#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace engine::sdl {

// Where each world node with something to draw stood after the last two fixed steps, so that a
// frame can show it part of the way between them: 50 steps a second then look smooth at 60 or
// 120 frames. It only reads the scene; a run that never draws between steps never creates it.
class MotionHistory : public SceneSystem {
public:
    static constexpr float kJump = 1.5f;  // world units in one step: a teleport, not a motion

    StepPhase phase() const override { return StepPhase::Record; }
    void fixedStep(Scene& scene, float dt) override;
    // What to add to `n`'s world position to draw it `progress` (0..1) of the way from where it
    // was one step ago to where it is: zero for new nodes and for jumps.
    Vec2 lag(const Node& n, float progress) const;

private:
    struct Track {
        NodeRef ref;
        Vec3 before, now;
        std::int64_t step = 0;
    };
    void record(Node& n);

    std::unordered_map<const Node*, Track> tracks_;
    std::int64_t step_ = 0;
};

}  // namespace engine::sdl
