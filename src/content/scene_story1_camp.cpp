#include <array>
#include <string>

#include "battle/game_parts.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/top_anchor.h"
#include "session/session.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::TextAlign;

constexpr float kCornerButtonX = 284, kCornerButtonY = 465;
constexpr engine::Vec2 kCornerButton{56, 56};
constexpr float kStartY = -118, kSideButtonX = 232;
constexpr engine::Vec2 kSideButton{86, 86};

// A hanging banner with a vertical line of calligraphy; slides off the screen when a run starts.
Node& sideBanner(Node& canvas, const char* name, float x, const char* verse) {
    Node& n = kit::node(canvas, name, {x, 150});
    kit::image(n, "banner", {0, 0}, {108, 380}, sprite::kBanner);
    outlined(kit::label(n, "verse", {0, 10}, verse, 44, palette::goldLight));
    return n;
}

struct Purse {
    Node& plate;
    engine::Label& total;
};

// The banked amount is right aligned, so a long number grows towards the unit, never over it.
Purse buildPurse(Node& menu, Game& game) {
    auto& plate = kit::image(menu, "img_nei", {175, 525}, {250, 62}, sprite::kPlate);
    textButton(game.session, plate.node(), "btnBuyMoney1", {-152, 0}, {46, 46},
               sprite::kButtonJadeSquare, "+", [&game] { game.parts().buy.buyMoney(1); });
    kit::image(plate.node(), "icon", {-98, 0}, {38, 38}, sprite::kIconNei);
    kit::label(plate.node(), "unit", {-74, 0}, "修為", 18, palette::paperDark, TextAlign::Left);
    auto& total = outlined(kit::label(plate.node(), "total_nei", {104, 0}, "0", 28,
                                      palette::goldLight, TextAlign::Right));
    total.fitChars = 8;
    return {plate.node(), total};
}

// The menu's pieces the camp's look moves.
struct MenuPieces {
    engine::AnimationPlayer& figure;
    Node& main_layer;
    Node& img_nei;
    Node& btn_info;
    engine::Label& total_nei;
};

MenuPieces buildCampMenu(Node& canvas, Game& game) {
    Node& menu = kit::node(canvas, "main_layer", {0, 0});

    outlined(kit::label(menu, "title", {0, 400}, "真氣爆發", 72, palette::goldLight));

    kit::image(menu, "stand", {0, -45}, {260, 60}, sprite::kStand);
    // The camp's own figure of the hero: it sits in meditation whenever the camp shows.
    Node& hero = kit::node(menu, "main_play", {0, 0});
    hero.scale = {215, 215, 1};
    auto& figure = hero.add<engine::AnimationPlayer>();
    figure.skeleton = "hero_camp";
    figure.play("dz", 0);

    // The purse and the corner buttons keep to the top edge with the hearts.
    Node& top = kit::node(menu, "top_row", {0, 0});
    top.add<engine::TopAnchor>();
    const Purse purse = buildPurse(top, game);
    // Out at the corners, clear of the boss preview and the allies standing on the arena's rim.
    auto& info =
        textButton(game.session, top, "btn_info", {-kCornerButtonX, kCornerButtonY}, kCornerButton,
                   sprite::kButtonJadeSquare, "說明", [&game] { game.parts().menu.btnInfo(1); });
    // The mastery draw and the allies flank the start: the rim of the arena above is where the
    // allies stand once they have joined.
    auto& draw =
        kit::button(game.session, menu, "btnMain1", {-kSideButtonX, kStartY}, kSideButton,
                    sprite::kButtonGoldSquare, "", [&game] { game.parts().menu.btnMain(1); });
    kit::image(draw.node(), "book", {0, 6}, {46, 46}, sprite::kIconBook);
    outlined(kit::label(draw.node(), "caption", {0, -28}, "參悟", 20, palette::goldLight));
    auto& allies =
        kit::button(game.session, menu, "btnMain0", {kSideButtonX, kStartY}, kSideButton,
                    sprite::kButtonGoldSquare, "", [&game] { game.parts().menu.btnMain(0); });
    outlined(kit::label(allies.node(), "mark", {0, 8}, "俠", 38, palette::cinnabar));
    outlined(kit::label(allies.node(), "caption", {0, -28}, "俠客", 20, palette::goldLight));
    auto& settings =
        kit::button(game.session, top, "btnMain2", {kCornerButtonX, kCornerButtonY}, kCornerButton,
                    sprite::kButtonGoldSquare, "", [&game] { game.parts().menu.btnMain(2); });
    kit::image(settings.node(), "gear", {0, 2}, {36, 36}, sprite::kIconGear);
    textButton(game.session, menu, "btnStart", {0, kStartY}, {300, 100}, sprite::kButtonRed,
               "開始闖關", [&game] { game.btnStart(); });
    return {.figure = figure,
            .main_layer = menu,
            .img_nei = purse.plate,
            .btn_info = info.node(),
            .total_nei = purse.total};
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

// The whole row is the button that buys the next level.
Node& buildTrainingRow(Node& panel, Game& game, int i, float y) {
    const TrainingRow& row = kTrainingRows[static_cast<std::size_t>(i)];
    auto& button = kit::button(game.session, panel, "btn_s" + std::to_string(i), {0, y}, {570, 80},
                               sprite::kRow, "", [&game, i] { game.parts().training.btnSkill(i); });
    Node& n = button.node();
    kit::image(n, "icon", {-245, 0}, {54, 54}, row.icon);
    kit::label(n, "caption", {-205, 13}, row.caption, 28, palette::paper, TextAlign::Left);
    kit::label(n, "detail", {-205, -19}, row.detail, 17, palette::paperDark, TextAlign::Left);
    // What a purchase just changed, shown in the detail's place for a moment.
    kit::label(n, "gain", {-205, -19}, "", 19, palette::goldLight, TextAlign::Left)
        .node()
        .setActive(false);
    kit::label(n, "lv", {52, 0}, "Lv.", 20, palette::paperDark, TextAlign::Right);
    outlined(kit::label(n, "txt", {56, 0}, "1", 30, palette::goldLight, TextAlign::Left)).fitChars =
        4;
    kit::image(n, "img_need", {160, 0}, {34, 34}, sprite::kIconNei);
    kit::label(n, "txt_need", {182, 0}, "10", 26, palette::goldLight, TextAlign::Left).fitChars = 6;
    return n;
}

struct Training {
    Node& layer;
    Refs3<Node> rows;
};

Training buildTraining(Node& canvas, Game& game) {
    Node& layer = kit::node(canvas, "skill_layer", {0, 0});
    kit::image(layer, "sheet", {0, -375}, {620, 320}, sprite::kPanelWide);
    kit::image(layer, "ribbon", {0, -215}, {200, 50}, sprite::kRibbon);
    outlined(kit::label(layer, "title", {0, -215}, "修煉", 30, palette::paper));
    auto row = [&](int i) -> Node& {
        return buildTrainingRow(layer, game, i, -282 - 90.0f * static_cast<float>(i));
    };
    Node& row0 = row(0);
    Node& row1 = row(1);
    Node& row2 = row(2);
    return {layer, {row0, row1, row2}};
}

}  // namespace

Camp buildCamp(Node& canvas, Game& game) {
    Node& liao1 = sideBanner(canvas, "main_liao1", -200, "氣\n貫\n長\n虹");
    Node& liao0 = sideBanner(canvas, "main_liao0", 200, "掌\n定\n乾\n坤");
    const MenuPieces menu = buildCampMenu(canvas, game);
    const Training training = buildTraining(canvas, game);
    return {.view = {.main_liao0 = liao0,
                     .main_liao1 = liao1,
                     .skill_layer = training.layer,
                     .main_play = menu.figure,
                     .main_layer = menu.main_layer,
                     .img_nei = menu.img_nei,
                     .btn_info = menu.btn_info,
                     .total_nei = menu.total_nei},
            .training_rows = training.rows};
}

// Five heart slots 55 units apart from x -270 along the top; the add button steps along them.
Hearts buildHearts(Node& canvas, Game& game) {
    Node& row = kit::node(canvas, "hp_layer", {0, 0});
    row.add<engine::TopAnchor>();
    auto heart = [&row](int i) -> engine::Image& {
        return kit::image(row, "hp" + std::to_string(i),
                          {-270 + 55.0f * static_cast<float>(i), 525}, {48, 48},
                          sprite::kHeartFull);
    };
    engine::Image& hp0 = heart(0);
    engine::Image& hp1 = heart(1);
    engine::Image& hp2 = heart(2);
    engine::Image& hp3 = heart(3);
    engine::Image& hp4 = heart(4);
    auto& add =
        kit::button(game.session, row, "btn_add", {-160, 525}, {46, 46}, sprite::kButtonJadeSquare,
                    "", [&game] { game.parts().health.btnAdd_MaxHp(); });
    outlined(kit::label(add.node(), "plus", {0, 2}, "+", 36, palette::paper));
    return {{hp0, hp1, hp2, hp3, hp4}, add.node()};
}

}  // namespace qb::story1
