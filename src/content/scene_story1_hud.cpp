#include <string>
#include <utility>

#include "battle/game.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "feedback/banner.h"
#include "feedback/coin_sparks.h"
#include "platform/core/node.h"
#include "platform/input/joystick.h"
#include "platform/input/pause_request.h"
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

struct LevelBar {
    engine::Label& txt_level0;
    engine::Label& txt_level1;
    engine::Image& img_level;
};

LevelBar buildLevelBar(Node& hud) {
    auto& level0 =
        outlined(kit::label(hud, "txt_level0", {-242, kBarY}, "Lv.1", 24, palette::goldLight));
    auto& level1 =
        outlined(kit::label(hud, "txt_level1", {242, kBarY}, "Lv.2", 24, palette::goldLight));
    kit::image(hud, "level_frame", {0, kBarY}, {360, 45}, sprite::kBarFrame);
    auto& bar = kit::image(hud, "img_level", {0, kBarY}, {336, 22}, sprite::kBarFill);
    bar.fill = 0;
    return {level0, level1, bar};
}

struct RunPurse {
    engine::Label& txt_get_nei;
    engine::Label& txt_book;
};

RunPurse buildRunPurse(Node& hud, Game& game) {
    auto& nei = *iconLabel(hud, "icon_nei", sprite::kIconNei, "txt_get_nei", {20, 525}, "0", 26,
                           palette::goldLight)
                     .get<engine::Label>();
    auto& books = *iconLabel(hud, "icon_book", sprite::kIconBook, "txt_book", {150, 525}, "0", 26,
                             palette::goldLight)
                       .get<engine::Label>();
    // Each counter fits the gap before the next piece, whatever it grows to.
    nei.fitChars = 5;
    books.fitChars = 5;
    auto& settings = kit::button(game.session, hud, "btnSet", {282, 525}, {54, 54},
                                 sprite::kButtonGoldSquare, "", [&game] { game.btnSet(); });
    kit::image(settings.node(), "gear", {0, 2}, {34, 34}, sprite::kIconGear);
    return {nei, books};
}

// Under the settings, right of the boss bar and the boss preview, flush with the settings' right
// edge: the way a finger or the mouse pauses a fight.
void buildPauseButton(Node& hud, const Session& session) {
    auto& pause = kit::button(session, hud, "btnPause_open", {284, 410}, {50, 50},
                              sprite::kButtonGoldSquare, "", [] { engine::PauseRequest::raise(); });
    for (int i = 0; i < 2; ++i)
        kit::image(pause.node(), "bar" + std::to_string(i), {i == 0 ? -7.0f : 7.0f, 0}, {7, 24}, "",
                   palette::ink);
}

// Coins over the HUD, flying from a fallen fighter to the 修為 counter.
CoinSparks& buildCoinSparks(Node& canvas, engine::Label& counter, const engine::Camera& camera) {
    Node& node = kit::node(canvas, "coin_sparks", {0, 0});
    auto coin = [&node](std::size_t i) -> engine::Image& {
        auto& image =
            kit::image(node, "coin" + std::to_string(i), {0, 0}, {40, 40}, sprite::kIconNei);
        image.node().setActive(false);
        return image;
    };
    const CoinSparks::Coins coins = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return CoinSparks::Coins{coin(I)...};
    }
    (std::make_index_sequence<CoinSparks::kSparks>{});
    return node.add<CoinSparks>(counter, camera, coins);
}

// Across the upper arena, over the fighters and under the panels.
Banner& buildBanner(Node& canvas) {
    Node& node = kit::node(canvas, "level_banner", {0, 190});
    auto& label = outlined(kit::label(node, "txt", {0, 0}, "", 64, palette::goldLight));
    label.outlineColor = palette::ink;
    auto& banner = node.add<Banner>(label);
    node.setActive(false);
    return banner;
}

// The gauge's parent stands at the canvas centre: the gauge's placement offsets assume it. The
// bar shows in the top band of the gauge's box; its border is a child, drawn over the fill.
struct Gauge {
    engine::Image& img_power;
    engine::Label& tutor_prompt;
    engine::Image& tutor_glow;
};

// The first run's prompts stand with it: a glow over the bar and the words under the hero.
Gauge buildGauge(Node& canvas) {
    Node& holder = kit::node(canvas, "power_holder", {0, 0});
    auto& gauge = kit::image(holder, "img_power", {0, 0}, {100, 110}, sprite::kGaugeBar);
    gauge.fill = 0;
    kit::image(gauge.node(), "frame", {0, 0}, {100, 110}, sprite::kGaugeFrame);
    engine::Color glowing = palette::goldLight;
    glowing.a = 110;
    auto& glow = kit::image(gauge.node(), "tutor_glow", {0, 43}, {118, 26}, "", glowing);
    glow.node().setActive(false);
    auto& prompt = outlined(kit::label(holder, "tutor_prompt", {0, 0}, "", 44, palette::goldLight));
    prompt.outlineColor = palette::ink;
    prompt.node().setActive(false);
    return {.img_power = gauge, .tutor_prompt = prompt, .tutor_glow = glow};
}

struct BossBar {
    Node& ui_boss_hp;
    engine::Image& fill;
};

BossBar buildBossBar(Node& canvas) {
    Node& boss = kit::node(canvas, "ui_boss_hp", {0, 415});
    boss.add<engine::TopAnchor>();
    kit::image(boss, "skull", {-212, 0}, {44, 44}, sprite::kIconSkull);
    kit::image(boss, "frame", {12, 0}, {384, 48}, sprite::kBarFrame);
    auto& fill = kit::image(boss, "img_boss_hp", {12, 0}, {360, 24}, sprite::kBarFillRed);
    outlined(kit::label(boss, "name", {12, 0}, "守關高手", 18, palette::paper));
    return {boss, fill};
}

}  // namespace

Node& buildHitFlash(Node& canvas) {
    return kit::image(canvas, "img_be_hit", {0, 0}, {1200, 1800}, sprite::kHitFlash).node();
}

engine::Image& buildFallVeil(Node& canvas) {
    // Past every aspect class's canvas; an image takes no taps, so the camp beneath answers.
    auto& veil = kit::image(canvas, "fall_veil", {0, 0}, {1400, 2200}, "", palette::ink);
    veil.color.a = 0;
    veil.node().setActive(false);
    return veil;
}

Hud buildHud(Node& canvas, Game& game, const engine::Camera& camera) {
    Node& hud = kit::node(canvas, "ui_layer", {0, 0});
    hud.add<engine::TopAnchor>();
    const LevelBar bar = buildLevelBar(hud);
    const RunPurse purse = buildRunPurse(hud, game);
    buildPauseButton(hud, game.session);

    Banner& banner = buildBanner(canvas);
    CoinSparks& sparks = buildCoinSparks(canvas, purse.txt_get_nei, camera);
    const Gauge gauge = buildGauge(canvas);
    const BossBar boss = buildBossBar(canvas);

    Node& stick = kit::node(canvas, "joysk", {0, -330});
    auto& joysk = stick.add<engine::Joystick>();
    stick.setActive(false);  // the run turns it on
    return {.ui_layer = hud,
            .txt_level0 = bar.txt_level0,
            .txt_level1 = bar.txt_level1,
            .img_level = bar.img_level,
            .txt_get_nei = purse.txt_get_nei,
            .txt_book = purse.txt_book,
            .level_banner = banner,
            .coin_sparks = sparks,
            .img_power = gauge.img_power,
            .tutor_prompt = gauge.tutor_prompt,
            .tutor_glow = gauge.tutor_glow,
            .ui_boss_hp = boss.ui_boss_hp,
            .img_boss_hp = boss.fill,
            .joysk = joysk};
}

}  // namespace qb::story1
