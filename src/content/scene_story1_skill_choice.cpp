// The level-up choice panel: two skill cards and the video offer that grants both.
#include <string>

#include "battle/game.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::TextAlign;

// kCardTop is the middle of the first card, not its edge: card 0 sits at y 150 and card 1 at 150 -
// 262 = -112. With cards 232 high that leaves a gap of 30, and the second ends at -228, above the
// top of the "both" button at -255.
constexpr float kCardTop = 150, kCardStep = 262;
constexpr engine::Vec2 kCardSize{536, 232};

// The red seal that marks a mastered skill; shown by the offer.
Node& masteredBadge(Node& parent, engine::Vec2 pos, float size) {
    // The mark is a child of the seal, so switching the returned node on or off covers both. The
    // badge starts hidden.
    auto& seal = kit::image(parent, "img_zj", pos, {size, size}, sprite::kEmblem);
    kit::label(seal.node(), "mark", {0, 1}, "精", size * 0.55f, palette::paper);
    seal.node().setActive(false);
    return seal.node();
}

// The icon is the button that takes the card; the texts sit beside it.
SkillOffer::Card buildCard(Node& body, Game& game, int k) {
    const std::string n = std::to_string(k);
    Node& card = kit::node(body, "card" + n, {0, kCardTop - kCardStep * static_cast<float>(k)});
    kit::image(card, "sheet", {0, 0}, kCardSize, sprite::kPanelInkWide);

    // k is copied into the handler because the parameter is gone by the time of a tap; game is
    // held by reference and must outlive the button.
    auto& pick = kit::button(game.session, card, "btn_sel" + n, {-178, 14}, {150, 150}, "g_skill0",
                             "", [&game, k] { game.btnGet_select(k); });
    // Being a child of the button, the badge keeps to its upper right corner: it reaches 54 + 25 =
    // 79 from the middle, just past the button's edge at 75.
    Node& pickBadge = masteredBadge(pick.node(), {54, 54}, 50);
    outlined(kit::label(card, "pick_hint", {-178, -86}, "點擊選擇", 22, palette::goldLight));

    Node& info = kit::node(card, "info_skill" + n, {86, 0});
    auto& icon = kit::image(info, "img", {-122, 62}, {46, 46}, "g_skill0");
    auto& title =
        outlined(kit::label(info, "txt_n", {-90, 62}, "", 30, palette::goldLight, TextAlign::Left));
    Node& infoBadge = masteredBadge(info, {150, 62}, 44);
    auto& text = kit::label(info, "txt", {14, -28}, "", 22, palette::paper, TextAlign::Left, 290);
    // The offer gets the Image on the button's own node, not the Button, so the picture it works
    // on is also the tap target. The pointer from get is used unchecked: the node must carry an
    // Image.
    return {.btn_sel = *pick.node().get<engine::Image>(),
            .btn_sel_zj = pickBadge,
            .info_img = icon,
            .info_zj = infoBadge,
            .txt_n = title,
            .txt = text};
}

}  // namespace

SkillOffer::Nodes buildSkillChoice(Node& canvas, Game& game) {
    Panel p = panel(canvas, "ui_get_skill", {0, 20}, {600, 830}, "選擇武學");
    kit::label(p.body, "hint", {0, 300}, "每過兩關，可選一門武學", 24, palette::inkSoft);
    const SkillOffer::Card card0 = buildCard(p.body, game, 0);
    const SkillOffer::Card card1 = buildCard(p.body, game, 1);
    // The cards pass their index, 0 or 1, to btnGet_select, and 2 stands for both. A third card
    // numbered 2 would clash with this.
    auto& both = textButton(game.session, p.body, "btn_get_all", {0, -290}, {330, 70},
                            sprite::kButtonRed, "兩門皆得", [&game] { game.btnGet_select(2); });
    kit::image(both.node(), "video", {-128, 0}, {46, 46}, sprite::kIconVideo);
    return {p.root, {card0, card1}};
}

}  // namespace qb::story1
