#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/sdl/affine.h"

namespace engine::sdl {

// Where each node with something to draw stood after the last two fixed steps, so that a frame
// can show it part of the way between them: 50 steps a second then look smooth at 60 or 120
// frames. World nodes are kept by world position, UI nodes by their position on their canvas, so
// a gauge placed each step over a moving fighter rides on it between steps too. It only reads
// the scene; a run that never draws between steps never creates it.
class MotionHistory : public SceneSystem {
public:
    static constexpr float kJump = 1.5f;  // world units in one step: a teleport, not a motion
    // Canvas units in one step: half the reference width. The quickest panel slide (700 units in
    // 0.5 s, overshooting) moves about 125 a step; a node put across the screen moves more.
    static constexpr float kCanvasJump = 320;

    StepPhase phase() const override { return StepPhase::Record; }
    void fixedStep(Scene& scene, float dt) override;
    // What to add to `n`'s drawn position (world units for a world node, canvas units for a UI
    // node) to draw it `progress` (0..1) of the way from where it was one step ago to where it
    // is: zero for new nodes and for jumps.
    Vec2 lag(const Node& n, float progress) const;

private:
    struct Track {
        NodeRef ref;
        Vec3 before, now;
        std::int64_t step = 0;
        bool onCanvas = false;
    };
    void record(Node& n);
    void recordOnCanvas(Node& n, const Affine& parentToCanvas);
    void keep(Node& n, Vec3 at, bool onCanvas);

    std::unordered_map<const Node*, Track> tracks_;
    std::int64_t step_ = 0;
};

}  // namespace engine::sdl
