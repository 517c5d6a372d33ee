#include <array>
#include <string>

#include "battle/game.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::TextAlign;
using engine::Vec2;

// A hanging banner with a vertical line of calligraphy; slides off the screen when a run starts.
Node& sideBanner(Node& canvas, const char* name, float x, const char* verse) {
    Node& n = kit::node(canvas, name, {x, 150});
    kit::image(n, "banner", {0, 0}, {108, 380}, sprite::kBannerPole);
    auto& text = kit::label(n, "verse", {0, 10}, verse, 44, palette::goldLight);
    text.outline = true;
    text.outlineColor = palette::ink;
    return n;
}

void buildCampMenu(Node& canvas, Game& game) {
    Node& menu = kit::node(canvas, "main_layer", {0, 0});
    game.main_layer = &menu;

    auto& title = kit::label(menu, "title", {0, 400}, "真氣爆發", 72, palette::goldLight);
    title.outline = true;
    title.outlineColor = palette::ink;

    kit::image(menu, "stand", {0, -45}, {260, 60}, sprite::kStand);
    Node& hero = kit::node(menu, "main_play", {0, -20});
    hero.scale = {190, 190, 1};
    auto& player = hero.add<engine::AnimationPlayer>();
    player.skeleton = "hero";
    game.main_play = &hero;

    // Banked inner energy, top right.
    auto& purse =
        kit::image(menu, "img_nei", {190, 525}, {220, 52}, "", palette::ink.withAlpha(170));
    Node& amount = iconLabel(purse.node(), "icon", sprite::kIconNei, "total_nei", {-88, 0}, "0", 30,
                             palette::goldLight);
    game.total_nei = amount.get<engine::Label>();
    kit::label(purse.node(), "unit", {92, 0}, "修為", 20, palette::paperDark, TextAlign::Right);

    kit::button(menu, "btn_info", {-270, 455}, {60, 60}, sprite::kIconInfo, "",
                [&game] { game.btnInfo(1); });
    kit::button(menu, "btnMain2", {270, 455}, {60, 60}, sprite::kButtonRound, "",
                [&game] { game.btnMain(2); });
    kit::image(*menu.child("btnMain2"), "gear", {0, 0}, {38, 38}, sprite::kIconGear, palette::ink);

    textButton(menu, "btnStart", {0, -128}, {320, 96}, sprite::kButtonRed, "開始闖關",
               [&game] { game.btnStart(); });
}

struct TrainingRow {
    const char* caption;
    const char* detail;
    const char* icon;
};

constexpr std::array<TrainingRow, 3> kTrainingRows{{
    {"氣波範圍", "真氣波的範圍更大", sprite::kIconWave},
    {"攻擊力", "每級攻擊力 +1", sprite::kIconFist},
    {"蓄氣速度", "蓄滿真氣更快", sprite::kIconSpeed},
}};

// The whole row is the button; its purchase comes with the training shop.
void buildTrainingRow(Node& panel, int i, float y) {
    const TrainingRow& row = kTrainingRows[static_cast<std::size_t>(i)];
    auto& button = kit::button(panel, "btn_s" + std::to_string(i), {0, y}, {560, 82},
                               sprite::kButtonGold, "", [] {});
    Node& n = button.node();
    kit::image(n, "icon", {-236, 0}, {56, 56}, row.icon);
    kit::label(n, "caption", {-196, 14}, row.caption, 30, palette::ink, TextAlign::Left);
    kit::label(n, "detail", {-196, -20}, row.detail, 18, palette::inkSoft, TextAlign::Left);
    kit::label(n, "lv", {44, 0}, "Lv.", 22, palette::inkSoft, TextAlign::Right);
    kit::label(n, "txt", {48, 0}, "1", 32, palette::cinnabar, TextAlign::Left);
    kit::image(n, "img_need", {148, 0}, {30, 30}, sprite::kIconNei);
    kit::label(n, "txt_need", {170, 0}, "10", 26, palette::ink, TextAlign::Left);
}

void buildTraining(Node& canvas, Game& game) {
    Node& layer = kit::node(canvas, "skill_layer", {0, 0});
    game.skill_layer = &layer;
    kit::image(layer, "frame", {0, -368}, {608, 358}, "", palette::gold);
    kit::image(layer, "paper", {0, -368}, {600, 350}, "", palette::paper);
    kit::image(layer, "ribbon", {0, -200}, {200, 50}, sprite::kRibbon);
    auto& title = kit::label(layer, "title", {0, -200}, "修煉", 30, palette::paper);
    title.outline = true;
    title.outlineColor = palette::ink;
    for (int i = 0; i < 3; ++i) buildTrainingRow(layer, i, -272 - 92.0f * static_cast<float>(i));
}

}  // namespace

void buildCamp(Node& canvas, Game& game) {
    game.main_liao1 = &sideBanner(canvas, "main_liao1", -200, "氣\n貫\n長\n虹");
    game.main_liao0 = &sideBanner(canvas, "main_liao0", 200, "掌\n定\n乾\n坤");
    buildCampMenu(canvas, game);
    buildTraining(canvas, game);
}

void buildHearts(Node& canvas, Game& game) {
    Node& row = kit::node(canvas, "hp_layer", {0, 0});
    game.hp_layer = &row;
    for (int i = 0; i < 5; ++i)
        kit::image(row, "hp" + std::to_string(i), {-270 + 55.0f * static_cast<float>(i), 525},
                   {46, 42}, sprite::kHeartFull);
    kit::button(row, "btn_add", {-160, 525}, {44, 44}, sprite::kIconPlus, "",
                [&game] { game.btnAdd_MaxHp(); });
}

}  // namespace qb::story1
