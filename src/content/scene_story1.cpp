#include "content/scene_story1.h"

#include "battle/game.h"
#include "battle/scene_wires.h"
#include "content/scene_story1_parts.h"
#include "content/ui_kit.h"
#include "platform/core/clock_holds.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "session/session.h"

namespace qb {

namespace {

void buildStory1(engine::Scene& scene, Session& session) {
    story1::registerArt();
    engine::Node& root = scene.root();
    // The controller's node is built first so the pieces can wire into it, and moved last so its
    // start-up runs after every other object of the scene has woken.
    auto controller = std::make_unique<engine::Node>("Game");
    Game& game = controller->add<Game>(session, engine::ClockHolds::of(scene));
    SceneWires wires;

    story1::buildArena(root, session, wires);

    engine::Node& canvas = root.addChild("main_canvas");
    canvas.add<engine::Canvas>();
    wires.main_canvas = &canvas;
    story1::buildHitFlash(canvas, wires);
    story1::buildCamp(canvas, game, wires);
    story1::buildHearts(canvas, game, wires);
    story1::buildHud(canvas, game, wires);
    story1::buildDialogs(canvas, game, wires);
    story1::buildSkillChoice(canvas, game, wires);
    story1::buildHelp(canvas, game, wires);
    story1::buildBuy(canvas, game, wires);
    story1::buildPlaceholders(canvas, wires);
    story1::buildChou(canvas, session, wires);
    story1::buildResult(canvas, game, wires);
    story1::buildPause(canvas, game, wires);
    wires.other_layer = &canvas.addChild("other_layer");
    wires.other2_layer = &canvas.addChild("other2_layer");
    story1::buildFallVeil(canvas, wires);
    kit::fadeIn(canvas);

    story1::buildSounds(root.addChild("sounds"), wires);
    game.wire(wires);
    root.addChild(std::move(controller));
}

}  // namespace

void registerStory1Scene(Session& session) {
    engine::SceneManager::add("Story1",
                              [&session](engine::Scene& scene) { buildStory1(scene, session); });
}

}  // namespace qb
