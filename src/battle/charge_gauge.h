#pragma once
#include "battle/run_state.h"
#include "platform/core/math.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

// The charge: it grows while the player holds the joystick, fills the gauge drawn just above the
// hero's head, and hums.
class ChargeGauge {
public:
    struct Nodes {
        engine::Image& img_power;
        engine::Camera& main_camera;
        engine::Canvas& main_canvas;
        engine::Node& sp_role;
        engine::SoundSource& as_jq;
    };

    ChargeGauge(Nodes nodes, VisitState& visit, RunState& run);

    void dealPower(bool is_press);
    // Places the gauge over the hero's position of this step.
    void placePowerGauge();
    // The charge starts again from nothing, its gauge hidden (a new level, a new run).
    void drop();
    static engine::Vec2 WorldToUGUIPosition(engine::Vec2 canvasSize, const engine::Camera& camera,
                                            engine::Vec3 worldPosition);

private:
    Nodes n_;
    VisitState& visit_;
    RunState& run_;
};

}  // namespace qb
