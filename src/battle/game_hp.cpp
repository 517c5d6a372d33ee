/*
 * Changes the hero's hearts and draws them. roleBeHit and roleAddHp write Main::role_hp and then
 * call refrushHp, which redraws the row from it. makeEnd closes a lost run, and the last two
 * methods show and hide the add-heart panel.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/game.h"
#include "battle/saturating.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "shell/main.h"

namespace qb {

namespace {

constexpr int kHeartSlots = 5;
// Where the add-heart button stands, by the current hearts: just after the last full heart.
constexpr std::array<float, kHeartSlots> kAddButtonX{-270, -215, -160, -105, -50};
constexpr float kAddButtonY = 525;

}  // namespace

void Game::refrushHp(bool is_ui) {
    if (!hp_layer) return;
    for (int i = 0; i < kHeartSlots; ++i) {
        engine::Node* heart = hp_layer->child("hp" + std::to_string(i));
        if (!heart) continue;
        heart->setActive(false);
        // A slot past the maximum stays hidden. With a maximum of 4 and 2 hearts, hp0 and hp1 are
        // full, hp2 and hp3 empty, hp4 hidden.
        if (i >= Main::role_max_hp) continue;
        heart->setActive(true);
        if (auto* img = heart->get<engine::Image>())
            img->sprite = i < Main::role_hp ? "img_hp" : "img_hp0";
    }
    engine::Node* add = hp_layer->child("btn_add");
    if (!add) return;
    add->setActive(false);
    // The limit of 4 hearts and the floor of 0 keep the index inside the table's 5 places; 2
    // hearts put the button at x -160.
    if (is_ui && Main::role_hp <= kHeartSlots - 1) {
        add->setActive(true);
        const auto slot = static_cast<std::size_t>(std::max(Main::role_hp, 0));
        add->position = {kAddButtonX[slot], kAddButtonY, 0};
    }
}

void Game::roleBeHit(int /*atk_value*/) {
    if (img_be_hit) img_be_hit->setActive(true);
    role_be_hit_time = 0;
    // One heart goes per hit, whatever the attack value, and the count stops at 0.
    Main::role_hp = Main::role_hp > 0 ? Main::role_hp - 1 : 0;
    refrushHp(false);
}

void Game::roleAddHp(int t_value) {
    // Summed in 64 bits so that a huge t_value cannot overflow before the cap is applied.
    const std::int64_t healed = static_cast<std::int64_t>(Main::role_hp) + t_value;
    Main::role_hp = healed >= Main::role_max_hp ? Main::role_max_hp : clampToInt(healed);
    refrushHp(false);
}

void Game::makeEnd() {
    in_dead_state = true;
    in_dead_index = 0;
    dealMakeShow();
    showInser();
}

void Game::btnAdd_MaxHp() {
    if (ui_add_hp) ui_add_hp->setActive(true);
}

void Game::btnAddHp_close() {
    if (ui_add_hp) ui_add_hp->setActive(false);
}

}  // namespace qb
