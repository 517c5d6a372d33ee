#pragma once
#include <cstdint>

#include "battle/visit_state.h"
#include "platform/core/math.h"
#include "session/profile.h"
#include "session/run_state.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

// The charge: it grows while the player holds the joystick, fills the gauge drawn just above the
// hero's head, and hums: a rise, then a held hum for as long as the charge is held, and a chime
// when the gauge fills.
class ChargeGauge {
public:
    struct Nodes {
        engine::Image& img_power;
        engine::Camera& main_camera;
        engine::Canvas& main_canvas;
        engine::Node& sp_role;
        engine::SoundSource& as_jq;
        engine::SoundSource& as_jq_hold;
        engine::SoundSource& as_jq_full;
    };

    ChargeGauge(Nodes nodes, VisitState& visit, RunState& run, const Profile& profile);

    void dealPower(bool is_press);
    // Places the gauge over the hero's position of this step.
    void placePowerGauge();
    // The charge starts again from nothing, its gauge hidden (a new level, a new run).
    void drop();
    // Once per fixed step of the battle: the held hum stops once the charge is no longer fed,
    // as when the hero falls mid-charge.
    void stepHum();
    static engine::Vec2 WorldToUGUIPosition(engine::Vec2 canvasSize, const engine::Camera& camera,
                                            engine::Vec3 worldPosition);

private:
    // Sound only: `stepsCharged` is how many steps the charge has grown before this one.
    void hum(float stepsCharged, bool fills);

    Nodes n_;
    VisitState& visit_;
    RunState& run_;
    const Profile& profile_;
    std::int64_t humFedAt_ = -1;  // the fixed step that last kept the held hum going
};

}  // namespace qb
