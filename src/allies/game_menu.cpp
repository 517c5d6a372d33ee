/*
 * Answers menu and panel buttons by spawning a prefab or switching a panel's active flag; where a
 * node is absent, that step is skipped.
 */
#include "battle/game.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "shell/set_layer.h"

namespace qb {

void Game::btnMain(int index) {
    // 0 (allies) and 1 (mastery draw) open their panels once those panels exist.
    if (index == 2 && other_layer)
        engine::Resources::spawn("Pre/set_layer", *other_layer, engine::Vec3{0, 0, 0});
}

void Game::btnSet() {
    if (!other2_layer) return;
    engine::Node* panel =
        engine::Resources::spawn("Pre/ui_set", *other2_layer, engine::Vec3{0, 0, 0});
    if (!panel) return;
    if (auto* set = panel->get<SetLayer>()) set->target_as = as_bg;
}

void Game::btnInfo(int index) {
    if (!ui_info) return;
    if (index == 1) ui_info->setActive(true);
    if (index == 0) ui_info->setActive(false);
}

void Game::btnTeach_close() {
    // The time scale is restored before the talk starts and without asking for ui_teach, so a
    // missing panel cannot keep the game from resuming.
    engine::Time::timeScale = 1;
    if (ui_teach) ui_teach->setActive(false);
    dealTalk_start();
}

void Game::btnNoNei_close() {
    if (ui_no_nei) ui_no_nei->setActive(false);
}

}  // namespace qb
