// The buy panel: inner energy for a watched video.
#include "battle/game_parts.h"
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

// Every offer's video pays the first grant, so the panel offers that one alone.
engine::Node& buildBuy(engine::Node& canvas, Game& game) {
    Panel p = panel(canvas, "ui_buy", {0, 60}, {600, 330}, "獲取修為");
    kit::image(p.body, "icon", {-200, 40}, {96, 96}, sprite::kIconNei);
    // The amount here and in the line of text below is fixed text, not read from the grant, so a
    // changed grant means changing both.
    outlined(kit::label(p.body, "amount", {-200, -26}, "800", 30, palette::goldLight));
    kit::label(p.body, "line0", {70, 72}, "觀看一段視頻，", 26, palette::ink);
    kit::label(p.body, "line1", {70, 30}, "即可獲得 800 修為。", 26, palette::ink);
    auto& watch =
        textButton(game.session, p.body, "btn_buy0", {0, -80}, {200, 60}, sprite::kButtonRed,
                   "觀看視頻", [&game] { game.parts().buy.buyPress(0); });
    // The icon's centre lies 26 units inside the left edge of the 200 wide button, and the caption
    // moves 18 to the right to make room for it.
    kit::image(watch.node(), "video", {-74, 0}, {40, 40}, sprite::kIconVideo);
    watch.node().child("caption")->position.x = 18;
    // Zero closes the panel, while the buttons that open it pass 1 from the camp's purse and 2
    // from the dialog about lacking energy.
    textButton(game.session, p.body, "btnBuy_close", {190, -80}, {140, 60}, sprite::kButtonJade,
               "關閉", [&game] { game.parts().buy.buyMoney(0); });
    return p.root;
}

}  // namespace qb::story1
