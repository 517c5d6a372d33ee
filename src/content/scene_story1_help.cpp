// The allies panel: a card per ally with its figure, lock and video button, the selected ally's
// description and its progress toward the fifth video.
#include <array>
#include <string>

#include "allies/help_layer.h"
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
#include "session/session.h"

namespace qb::story1 {

namespace {

using engine::Node;

constexpr engine::Vec2 kCardSize{240, 320};
// Cards are centred 140 either side of the middle; at 240 wide they leave a gap of 40 between
// them.
constexpr float kCardX = 140, kCardY = 70;

struct AllyCard {
    const char* name;
    const char* gift;
};
// Indexed by ally number, the same number that picks the skeleton and goes to the callbacks. The
// arena spells out these names too, so a renamed ally must be changed in both places.
constexpr std::array<AllyCard, 2> kCards{{{"鄔守拙", "療傷"}, {"韓霽", "援護"}}};

// The veil has the card's full size and holds the lock and its caption, so switching off that one
// node uncovers the whole card. It starts active, so a card looks locked until told otherwise.
void buildLock(Node& card) {
    auto& veil = kit::image(card, "img_lock", {0, 0}, kCardSize, sprite::kShade);
    kit::image(veil.node(), "lock", {0, 10}, {86, 86}, sprite::kLock);
    outlined(kit::label(veil.node(), "locked", {0, -52}, "未解鎖", 24, palette::paper));
}

// The card is the button that selects the ally; its video button sits on top of it.
void buildCard(Node& body, Game& game, HelpLayer& help, int i) {
    const AllyCard& info = kCards[static_cast<std::size_t>(i)];
    const float x = i == 0 ? -kCardX : kCardX;
    // Selecting goes to the panel's own component, while the video button below goes to the game.
    // Both get the index by value.
    auto& select =
        kit::button(game.session, body, "img" + std::to_string(i), {x, kCardY}, kCardSize,
                    sprite::kPanelTall, "", [&help, i] { help.btnSelect(i); });
    Node& card = select.node();
    outlined(kit::label(card, "name", {0, 112}, info.name, 32, palette::goldLight));
    kit::label(card, "gift", {0, 76}, info.gift, 22, palette::inkSoft);
    Node& figure = kit::node(card, "figure", {0, -62});
    figure.scale = {52, 52, 1};
    auto& player = figure.add<engine::AnimationPlayer>();
    player.skeleton = "ally" + std::to_string(i);
    player.play("dj", 0);
    // Added after the name and figure so that the veil covers them, and before the frame and the
    // video button so that those stay in view on a locked card.
    buildLock(card);
    // The frame is 254 by 334 and reaches 7 past the card on each side. It starts active on both
    // cards.
    kit::image(card, "img_select", {0, 0}, kCardSize + engine::Vec2{14, 14}, sprite::kSelectFrame);
    auto& open =
        textButton(game.session, card, "btn_open", {0, -128}, {206, 54}, sprite::kButtonRed,
                   "觀看視頻", [&game, i] { game.btnHelpOpen_video(i); });
    kit::image(open.node(), "video", {-74, 0}, {36, 36}, sprite::kIconVideo);
}

}  // namespace

// The component has to be added before the cards, since their callbacks refer to it. It is also
// given the panel's root and the two labels, which start empty, so it is complete only when this
// function returns.
HelpLayer& buildHelp(Node& canvas, Game& game) {
    Panel p = panel(canvas, "help_layer", {0, 40}, {600, 760}, "俠客相助");
    auto& help = p.root.add<HelpLayer>(game.session);
    help.self_layer = &p.root;
    kit::label(p.body, "hint", {0, 272}, "觀看視頻，邀請俠客助陣", 24, palette::inkSoft);
    buildCard(p.body, game, help, 0);
    buildCard(p.body, game, help, 1);
    help.txt_info = &kit::label(p.body, "txt_info", {0, -150}, "", 25, palette::ink,
                                engine::TextAlign::Center, 540);
    help.txt_video = &kit::label(p.body, "txt_video", {0, -205}, "", 24, palette::cinnabar);
    textButton(game.session, p.body, "btnClose", {0, -265}, {200, 56}, sprite::kButtonJade, "關閉",
               [&help] { help.btnClose(); });
    return help;
}

}  // namespace qb::story1
