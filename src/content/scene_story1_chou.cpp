// The mastery draw panel: nine sealed cards, the manuals counter, the draw buttons and the pop-up
// that tells what a card's mastery adds.
#include <cstddef>
#include <string>

#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/sprite_names.h"
#include "content/sprites_pen.h"
#include "content/ui_kit.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/profile.h"
#include "session/session.h"
#include "skills/chou_layer.h"
#include "skills/skill_texts.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::TextAlign;
using engine::Vec2;
using sprites::Pen;

constexpr const char* kCardBack = "s1_chou_card";     // 1 : 1, a sealed card
constexpr const char* kCardFrame = "s1_chou_select";  // 1 : 1, the hopping highlight
constexpr Vec2 kCardSize{120, 120};
// Distances between card centres. A 120 card leaves 58 free between columns and 46 between rows,
// and the row gap has to hold the skill's name.
constexpr float kCardStepX = 178, kCardStepY = 166, kCardTop = 172;

// Ink with a gold border and a gold seal star: what a skill not yet mastered shows.
engine::Sprite cardBack() {
    // Shapes are given around the centre of a unit square, so the edges lie at -0.5 and 0.5. Later
    // shapes cover earlier ones: the 0.88 sheet leaves a gold border 0.06 wide.
    Pen p(1);
    p.roundRect({0, 0}, {1, 1}, 0.12f, palette::goldLight, palette::gold);
    p.roundRect({0, 0}, {0.88f, 0.88f}, 0.08f, palette::inkSoft, palette::ink);
    p.disc({0, 0}, 0.24f, palette::gold.withAlpha(70));
    p.star({0, 0}, 0.22f, 0.09f, 4, 45, palette::goldLight);
    p.star({0, 0}, 0.14f, 0.06f, 4, 0, palette::gold);
    return p.take();
}

// A bright frame, open in the middle so the card shows through.
engine::Sprite cardFrame() {
    Pen p(1);
    const engine::Color edge = palette::qi;
    // Each bar is 0.08 thick and centred 0.46 out, so it runs from 0.42 to 0.5 and ends flush with
    // the sprite's edge.
    p.rect({0, 0.46f}, {1, 0.08f}, edge);
    p.rect({0, -0.46f}, {1, 0.08f}, edge);
    p.rect({-0.46f, 0}, {0.08f, 1}, edge);
    p.rect({0.46f, 0}, {0.08f, 1}, edge);
    for (float x : {-0.44f, 0.44f})
        for (float y : {-0.44f, 0.44f}) p.disc({x, y}, 0.08f, palette::white);
    return p.take();
}

// Cards and highlight refer to these sprites by key, so buildChou registers them before it creates
// either.
void addArt() {
    engine::Resources::addSprite(kCardBack, cardBack());
    engine::Resources::addSprite(kCardFrame, cardFrame());
}

// The red seal of a mastered skill.
Node& seal(Node& parent, const std::string& name, Vec2 pos, float size) {
    // Starts hidden, as whether a skill is mastered is not looked up while building. The mark
    // scales with the seal: size 42 gives a font of about 23.
    auto& img = kit::image(parent, name, pos, {size, size}, sprite::kEmblem);
    kit::label(img.node(), "mark", {0, 1}, "精", size * 0.55f, palette::paper);
    img.node().setActive(false);
    return img.node();
}

// Lays the cards out in rows of three, left to right and top down. Card 5 has column 5 % 3 - 1 = 1
// and row 5 / 3 = 1, so it sits at x 178, y 172 - 166 = 6. CHOU_INFO0 needs an entry for each
// index used here.
void buildCard(const Session& session, Node& body, ChouLayer& layer, int i) {
    const float x = kCardStepX * static_cast<float>(i % 3 - 1);
    const float y = kCardTop - kCardStepY * static_cast<float>(i / 3);
    auto& card = kit::button(session, body, "img_s" + std::to_string(i), {x, y}, kCardSize,
                             kCardBack, "", [&layer, i] { layer.btnPress(i); });
    // The same index goes to the press callback and to the component, so both mean the same skill.
    card.node().add<ImgChou>().select_chou_index = i;
    seal(card.node(), "img", {44, 44}, 42);
    // The name is a child of the body, not of the card, and is centred 16 below the card's lower
    // edge.
    kit::label(body, "name" + std::to_string(i), {x, y - 76},
               std::string(CHOU_INFO0[static_cast<std::size_t>(i)]), 20, palette::ink);
}

void buildCounter(Node& body, ChouLayer& layer) {
    auto& plate = kit::image(body, "book_plate", {-140, 284}, {230, 58}, sprite::kPlate);
    kit::image(plate.node(), "icon", {-82, 0}, {38, 38}, sprite::kIconBook);
    kit::label(plate.node(), "unit", {-56, 0}, "經書", 20, palette::paperDark, TextAlign::Left);
    // Right aligned, so a longer count grows towards the unit on its left and not off the plate.
    layer.txt_book = &outlined(kit::label(plate.node(), "txt_chou_book", {90, 0}, "0", 28,
                                          palette::goldLight, TextAlign::Right));
    kit::label(body, "hint", {140, 284}, "點擊卡片查看武學", 22, palette::inkSoft);
}

// Both buttons end in btnChou, and the argument tells them apart: 0 for the draw paid in manuals,
// 1 for the one paid by watching a video. The 3 in the first caption is fixed text.
void buildDrawButtons(const Session& session, Node& body, ChouLayer& layer) {
    auto& paid = textButton(session, body, "btn_chou", {-140, -300}, {250, 72}, sprite::kButtonRed,
                            "參悟 3", [&layer] { layer.btnChou(0); });
    kit::image(paid.node(), "book", {64, 0}, {36, 36}, sprite::kIconBook);
    auto& video = textButton(session, body, "btn_video", {140, -300}, {250, 72},
                             sprite::kButtonJade, "看視頻參悟", [&layer] { layer.btnChou(1); });
    kit::image(video.node(), "video", {-104, 0}, {34, 34}, sprite::kIconVideo);
}

// The pop-up over the cards: the skill's icon, its texts and, once mastered, the seal.
void buildInfo(const Session& session, Node& root, ChouLayer& layer) {
    // Built on the draw panel's root, so the pop-up is hidden along with that panel. Icon and
    // texts are only starting values here.
    Panel p = panel(root, "chou_info", {0, 40}, {540, 420}, "武學");
    kit::image(p.body, "img0", {0, 92}, {120, 120}, "g_skill0");
    seal(p.body, "img1", {54, 140}, 48);
    kit::label(p.body, "txt0", {0, -20}, "", 28, palette::ink, TextAlign::Center, 460);
    auto& mastered =
        kit::label(p.body, "txt1", {0, -88}, "已專精：每局皆生效", 22, palette::cinnabar);
    mastered.node().setActive(false);
    textButton(session, p.body, "bntClose_get", {0, -142}, {180, 56}, sprite::kButtonJade, "確定",
               [&layer] { layer.bntClose_get(); });
    // The address is that of the node in the tree, not of the local Panel, so it stays valid after
    // this function returns.
    layer.chou_info = &p.root;
}

}  // namespace

// The order matters: the component must exist before the cards and buttons, whose callbacks hold a
// reference to it. The builders also fill in its pointers to the counter, the highlight and the
// pop-up, so the layer is usable only once all of them have run.
ChouLayer& buildChou(Node& canvas, Session& session) {
    addArt();
    Panel p = panel(canvas, "chou_layer", {0, 20}, {600, 830}, "參悟經書");
    auto& layer = p.root.add<ChouLayer>(session.profile);
    buildCounter(p.body, layer);
    for (int i = 0; i < Profile::SKILL_NUM; ++i) buildCard(session, p.body, layer, i);
    // Drawn over the cards; it hops between their positions, so it shares their parent.
    auto& frame = kit::image(p.body, "img_select", {0, 0}, {140, 140}, kCardFrame);
    // At 140 against the card's 120 the frame reaches 10 past each side. It stays hidden, and its
    // position at the centre means nothing yet.
    frame.node().setActive(false);
    layer.img_select = &frame.node();
    buildDrawButtons(session, p.body, layer);
    kit::button(session, p.body, "btn_close_chou", {272, 388}, {64, 64}, sprite_names::kButtonClose,
                "", [&layer] { layer.btnClose(); });
    // Comes last so that the pop-up is drawn over the cards, the highlight and the buttons.
    buildInfo(session, p.root, layer);
    return layer;
}

}  // namespace qb::story1
