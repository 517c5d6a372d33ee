// The revive panel: nothing in the battle opens it, but it is there for whoever offers a
// second life, with a button to rise again and one to let the run end.
#include "content/templates_relive.h"

#include <memory>

#include "battle/game.h"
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

std::unique_ptr<Node> buildRelivePanel(const Session& session) {
    auto root = std::make_unique<Node>("relive_layer");
    Node* self = root.get();
    story1::Panel p = story1::panel(*root, "panel", {0, 60}, {600, 280}, "重整旗鼓");
    kit::label(p.body, "txt", {0, 30}, "真氣耗盡！是否運功復原，再戰一回？", 28, palette::ink);
    story1::textButton(session, p.body, "videoRelive", {-120, -62}, {200, 60},
                       story1::sprite::kButtonRed, "復活再戰", closing(self, &Game::videoRelive));
    story1::textButton(session, p.body, "btnRelive_close", {120, -62}, {200, 60},
                       story1::sprite::kButtonJade, "結束", closing(self, &Game::btnRelive_close));
    return root;
}

}  // namespace

void registerReliveTemplate(Session& session) {
    engine::Resources::addTemplate("Pre/relive_layer",
                                   [&session] { return buildRelivePanel(session); });
}

}  // namespace qb
