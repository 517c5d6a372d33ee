#include "battle/charge_gauge.h"

#include <algorithm>

#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "skills/training.h"

namespace qb {

namespace {

// The rise clip's length in fixed steps (half a second); the held hum takes over from there.
constexpr float kHumRiseSteps = 25;

// The gauge's parent sits at the canvas centre; these bring a point measured from the canvas's
// bottom-left corner to just above the hero's head, per aspect class.
engine::Vec2 gaugeOffset(int devide_index) {
    switch (devide_index) {
        case 1:
            return {320 + 104, 530};
        case 2:
            return {320, 650};
        default:
            return {320, 530};
    }
}

}  // namespace

ChargeGauge::ChargeGauge(Nodes nodes, VisitState& visit, RunState& run, const Profile& profile)
    : n_(nodes), visit_(visit), run_(run), profile_(profile) {}

void ChargeGauge::dealPower(bool is_press) {
    visit_.role_in_jq = is_press;
    if (!is_press) return drop();
    n_.img_power.node().setActive(true);
    const float full =
        run_.press_power_max_num > 0 ? run_.press_power_num / run_.press_power_max_num : 1;
    n_.img_power.fill = std::clamp(full, 0.0f, 1.0f);
    const int trained = training::effectiveLevel(2, profile_.role_skill_lv[2]);
    const float growth = static_cast<float>(trained) * 0.1f + 1.0f;
    const float before = run_.press_power_num;
    run_.press_power_num += growth;
    const auto max = static_cast<float>(run_.press_power_max_num);
    hum(before / growth, before < max && run_.press_power_num >= max);
}

void ChargeGauge::hum(float stepsCharged, bool fills) {
    if (profile_.is_sound != 1) return;
    if (fills) n_.as_jq_full.play();
    humFedAt_ = engine::Time::fixedStepCount;
    if (stepsCharged >= kHumRiseSteps) {
        if (!n_.as_jq_hold.isPlaying()) n_.as_jq_hold.play();
    } else if (!n_.as_jq.isPlaying() && !n_.as_jq_hold.isPlaying()) {
        n_.as_jq.play();
    }
}

void ChargeGauge::stepHum() {
    // A step of slack: the hero's step and the battle's run in no fixed order.
    if (engine::Time::fixedStepCount - humFedAt_ > 1) n_.as_jq_hold.stop();
}

void ChargeGauge::drop() {
    n_.as_jq_hold.stop();
    n_.img_power.node().setActive(false);
    run_.press_power_num = 0;
    run_.press_power_state = 0;
}

void ChargeGauge::placePowerGauge() {
    const engine::Vec2 p =
        WorldToUGUIPosition(n_.main_canvas.size(), n_.main_camera, n_.sp_role.worldPosition());
    const engine::Vec2 off = gaugeOffset(profile_.devide_index);
    n_.img_power.node().position = {p.x - off.x, p.y - off.y, 0};
}

engine::Vec2 ChargeGauge::WorldToUGUIPosition(engine::Vec2 canvasSize, const engine::Camera& camera,
                                              engine::Vec3 worldPosition) {
    const engine::Vec3 v = camera.worldToViewport(worldPosition);
    return {v.x * canvasSize.x, v.y * canvasSize.y};
}

}  // namespace qb
