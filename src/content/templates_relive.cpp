// The revive panel the first fall of a visit opens: a video to rise again, a button to let the
// run end, and a countdown that ends it when neither is pressed.
#include "content/templates_relive.h"

#include <memory>

#include "battle/game.h"
#include "battle/relive_countdown.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "session/session.h"

namespace qb {

namespace {

using engine::Node;

// Runs `act` on the live controller, then closes the panel.
auto closing(Node* panel, void (Game::*act)()) {
    return [panel, act] {
        if (Game* game = Game::share()) (game->*act)();
        panel->destroy();
    };
}

// Asks for the revival video; the panel closes once it shows and stays when none could.
auto askingVideo(Node* panel) {
    return [panel] {
        Game* game = Game::share();
        if (game && game->btnRelive_video()) panel->destroy();
    };
}

std::unique_ptr<Node> buildRelivePanel(const Session& session) {
    auto root = std::make_unique<Node>("relive_layer");
    Node* self = root.get();
    story1::Panel p = story1::panel(*root, "panel", {0, 60}, {640, 340}, "重整旗鼓");
    kit::label(p.body, "txt", {0, 70}, "真氣耗盡！是否運功復原，再戰一回？", 28, palette::ink);
    engine::Label& seconds = kit::label(p.body, "txt_countdown", {0, 0}, "", 48, palette::cinnabar);
    story1::textButton(session, p.body, "videoRelive", {-140, -92}, {260, 64},
                       story1::sprite::kButtonRed, "觀看視頻復活", askingVideo(self));
    story1::textButton(session, p.body, "btnRelive_close", {140, -92}, {200, 64},
                       story1::sprite::kButtonJade, "結束", closing(self, &Game::btnRelive_close));
    root->add<ReliveCountdown>(seconds);
    return root;
}

}  // namespace

void registerReliveTemplate(Session& session) {
    engine::Resources::addTemplate("Pre/relive_layer",
                                   [&session] { return buildRelivePanel(session); });
}

}  // namespace qb
