#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace qb {
class Game;
struct SceneWires;
struct Session;
}  // namespace qb

// The pieces of the battle scene, each built under its parent and wired into the controller.
namespace qb::story1 {

// Sprites of the battle scene's own art (arena ground, floor band, decoration, panel pieces).
void registerArt();

// World: the camera, the arena art, the boss preview, the allies, the actor layer with the hero.
void buildArena(engine::Node& root, Session& session, SceneWires& wires);

// UI, in drawing order under the canvas node.
void buildHitFlash(engine::Node& canvas, SceneWires& wires);
// The dimness of the hero's fall, over everything but the scene's fade.
void buildFallVeil(engine::Node& canvas, SceneWires& wires);
void buildCamp(engine::Node& canvas, Game& game, SceneWires& wires);
void buildHearts(engine::Node& canvas, Game& game, SceneWires& wires);
void buildHud(engine::Node& canvas, Game& game, SceneWires& wires);
void buildDialogs(engine::Node& canvas, Game& game, SceneWires& wires);
void buildSkillChoice(engine::Node& canvas, Game& game, SceneWires& wires);
// The results of a run, over the returned camp.
void buildResult(engine::Node& canvas, Game& game, SceneWires& wires);
// The pause panel of a run, above every other panel but the pop-ups of other_layer.
void buildPause(engine::Node& canvas, Game& game, SceneWires& wires);
void buildHelp(engine::Node& canvas, Game& game, SceneWires& wires);
void buildBuy(engine::Node& canvas, Game& game, SceneWires& wires);
void buildPlaceholders(engine::Node& canvas, SceneWires& wires);
void buildChou(engine::Node& canvas, Session& session, SceneWires& wires);

// Sound sources under `parent`.
void buildSounds(engine::Node& parent, SceneWires& wires);

// Shared UI makers.
// A modal panel: the node `name` (at the canvas origin) holds a veil over the scene and the body,
// a framed paper sheet at `pos` with a title ribbon on its top edge, for the content. The sheet's
// gold rules run at 0.4 of its height above and below its middle: content stays between them.
struct Panel {
    engine::Node& root;
    engine::Node& body;
};
Panel panel(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
            const std::string& title);
// A full-screen translucent ink veil that also keeps taps from the buttons beneath.
void veil(engine::Node& parent);
// A button with a light, outlined caption in a child label "caption" (never "txt", so a dialog's
// own "txt" label stays the only one below it).
engine::Button& textButton(const Session& session, engine::Node& parent, const std::string& name,
                           engine::Vec2 pos, engine::Vec2 size, const char* sprite,
                           const std::string& caption, std::function<void()> onClick);
// Gives `label` the ink outline light captions wear over art; returns it.
engine::Label& outlined(engine::Label& label);
// A small icon and a label beside it, left aligned; returns the label's node.
engine::Node& iconLabel(engine::Node& parent, const std::string& iconName,
                        const std::string& sprite, const std::string& labelName, engine::Vec2 pos,
                        const std::string& text, float fontSize, engine::Color color);

}  // namespace qb::story1
