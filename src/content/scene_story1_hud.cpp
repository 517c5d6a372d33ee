#include <string>

#include "battle/game.h"
#include "battle/scene_wires.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "feedback/banner.h"
#include "feedback/coin_sparks.h"
#include "platform/core/node.h"
#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/top_anchor.h"
#include "session/session.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::TextAlign;

constexpr float kBarY = 470;

void buildLevelBar(Node& hud, SceneWires& wires) {
    wires.txt_level0 =
        &outlined(kit::label(hud, "txt_level0", {-242, kBarY}, "Lv.1", 24, palette::goldLight));
    wires.txt_level1 =
        &outlined(kit::label(hud, "txt_level1", {242, kBarY}, "Lv.2", 24, palette::goldLight));
    kit::image(hud, "level_frame", {0, kBarY}, {360, 45}, sprite::kBarFrame);
    auto& bar = kit::image(hud, "img_level", {0, kBarY}, {336, 22}, sprite::kBarFill);
    bar.fill = 0;
    wires.img_level = &bar;
}

void buildRunPurse(Node& hud, Game& game, SceneWires& wires) {
    wires.txt_get_nei = iconLabel(hud, "icon_nei", sprite::kIconNei, "txt_get_nei", {20, 525}, "0",
                                  26, palette::goldLight)
                            .get<engine::Label>();
    wires.txt_book = iconLabel(hud, "icon_book", sprite::kIconBook, "txt_book", {150, 525}, "0", 26,
                               palette::goldLight)
                         .get<engine::Label>();
    // Each counter fits the gap before the next piece, whatever it grows to.
    wires.txt_get_nei->fitChars = 5;
    wires.txt_book->fitChars = 5;
    auto& settings = kit::button(game.session, hud, "btnSet", {282, 525}, {54, 54},
                                 sprite::kButtonGoldSquare, "", [&game] { game.btnSet(); });
    kit::image(settings.node(), "gear", {0, 2}, {34, 34}, sprite::kIconGear);
}

// Coins over the HUD, flying from a fallen fighter to the 修為 counter.
void buildCoinSparks(Node& canvas, SceneWires& wires) {
    Node& node = kit::node(canvas, "coin_sparks", {0, 0});
    auto& sparks = node.add<CoinSparks>();
    for (int i = 0; i < CoinSparks::kSparks; ++i) {
        auto& coin =
            kit::image(node, "coin" + std::to_string(i), {0, 0}, {40, 40}, sprite::kIconNei);
        coin.node().setActive(false);
        sparks.coins[static_cast<std::size_t>(i)] = &coin;
    }
    sparks.counter = wires.txt_get_nei;
    sparks.camera = wires.main_camera;
    wires.coin_sparks = &sparks;
}

// Across the upper arena, over the fighters and under the panels.
void buildBanner(Node& canvas, SceneWires& wires) {
    Node& node = kit::node(canvas, "level_banner", {0, 190});
    auto& label = outlined(kit::label(node, "txt", {0, 0}, "", 64, palette::goldLight));
    label.outlineColor = palette::ink;
    node.add<Banner>().txt = &label;
    node.setActive(false);
    wires.level_banner = &node;
}

// The gauge's parent stands at the canvas centre: the gauge's placement offsets assume it. The
// bar shows in the top band of the gauge's box; its border is a child, drawn over the fill.
void buildGauge(Node& canvas, SceneWires& wires) {
    Node& holder = kit::node(canvas, "power_holder", {0, 0});
    auto& gauge = kit::image(holder, "img_power", {0, 0}, {100, 110}, sprite::kGaugeBar);
    gauge.fill = 0;
    kit::image(gauge.node(), "frame", {0, 0}, {100, 110}, sprite::kGaugeFrame);
    wires.img_power = &gauge;
}

void buildBossBar(Node& canvas, SceneWires& wires) {
    Node& boss = kit::node(canvas, "ui_boss_hp", {0, 415});
    boss.add<engine::TopAnchor>();
    kit::image(boss, "skull", {-212, 0}, {44, 44}, sprite::kIconSkull);
    kit::image(boss, "frame", {12, 0}, {384, 48}, sprite::kBarFrame);
    kit::image(boss, "img_boss_hp", {12, 0}, {360, 24}, sprite::kBarFillRed);
    outlined(kit::label(boss, "name", {12, 0}, "守關高手", 18, palette::paper));
    wires.ui_boss_hp = &boss;
}

}  // namespace

void buildHitFlash(Node& canvas, SceneWires& wires) {
    auto& flash = kit::image(canvas, "img_be_hit", {0, 0}, {1200, 1800}, sprite::kHitFlash);
    wires.img_be_hit = &flash.node();
}

void buildFallVeil(Node& canvas, SceneWires& wires) {
    // Past every aspect class's canvas; an image takes no taps, so the camp beneath answers.
    auto& veil = kit::image(canvas, "fall_veil", {0, 0}, {1400, 2200}, "", palette::ink);
    veil.color.a = 0;
    veil.node().setActive(false);
    wires.fall_veil = &veil;
}

void buildHud(Node& canvas, Game& game, SceneWires& wires) {
    Node& hud = kit::node(canvas, "ui_layer", {0, 0});
    hud.add<engine::TopAnchor>();
    wires.ui_layer = &hud;
    buildLevelBar(hud, wires);
    buildRunPurse(hud, game, wires);

    buildBanner(canvas, wires);
    buildCoinSparks(canvas, wires);
    buildGauge(canvas, wires);
    buildBossBar(canvas, wires);

    Node& stick = kit::node(canvas, "joysk", {0, -330});
    wires.joysk = &stick.add<engine::Joystick>();
    stick.setActive(false);  // the run turns it on
}

}  // namespace qb::story1
