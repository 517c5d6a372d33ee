/*
 * Builds up the attack charge while the button is held and keeps its gauge above the hero.
 * dealPower adds a step per pressed call and clears the charge on release, while placePowerGauge
 * turns the hero's world position into a place on the canvas. Both work on img_power and allow for
 * its being null.
 */
#include <algorithm>

#include "battle/game.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "shell/main.h"

namespace qb {

namespace {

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

void Game::dealPower(bool is_press) {
    role_in_jq = is_press;
    if (!is_press) {
        if (img_power) img_power->node().setActive(false);
        press_power_num = 0;
        press_power_state = 0;
        return;
    }
    if (img_power) {
        img_power->node().setActive(true);
        // A maximum of 0 or less counts as full, which avoids the division. The gauge shows the
        // charge before this call's step.
        const float full = press_power_max_num > 0 ? press_power_num / press_power_max_num : 1;
        img_power->fill = std::clamp(full, 0.0f, 1.0f);
    }
    // Skill level 3 adds 1.3 a call, so a maximum of 60 is reached in 47 calls instead of the 60
    // of level 0. The sum itself is not capped here, just the gauge.
    press_power_num += static_cast<float>(Main::role_skill_lv[2]) * 0.1f + 1.0f;
    if (Main::is_sound == 1 && as_jq && !as_jq->isPlaying()) as_jq->play();
}

void Game::placePowerGauge() {
    if (!img_power || !main_camera || !main_canvas || !sp_role) return;
    const auto* canvas = main_canvas->get<engine::Canvas>();
    if (!canvas) return;
    const engine::Vec2 p =
        WorldToUGUIPosition(canvas->size(), *main_camera, sp_role->worldPosition());
    const engine::Vec2 off = gaugeOffset(Main::devide_index);
    // On a 640 by 1136 canvas a hero at viewport (0.5, 0.5) gives (320, 568); less (320, 530), the
    // gauge goes to (0, 38).
    img_power->node().position = {p.x - off.x, p.y - off.y, 0};
}

engine::Vec2 Game::WorldToUGUIPosition(engine::Vec2 canvasSize, const engine::Camera& camera,
                                       engine::Vec3 worldPosition) {
    const engine::Vec3 v = camera.worldToViewport(worldPosition);
    return {v.x * canvasSize.x, v.y * canvasSize.y};
}

}  // namespace qb
