#pragma once
#include <array>
#include <functional>
#include <string>

#include "battle/run_record.h"
#include "camp/camp_view.h"
#include "feedback/sound_cues.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "skills/skill_offer.h"

namespace engine {
class Button;
class Camera;
class Image;
class Joystick;
class Label;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {
class Banner;
class ChouLayer;
class CoinSparks;
class Game;
class HelpLayer;
class Role;
class SpHelp;
struct Session;
}  // namespace qb

// The pieces of the battle scene, each built under its parent; each returns the nodes it made
// that the controller's parts work on. Buttons call the part that owns their concern.
namespace qb::story1 {

template <class T>
using Refs3 = std::array<std::reference_wrapper<T>, 3>;

struct Arena {
    // The coming boss's stand with its three figures.
    struct Preview {
        engine::Node& map_boss;
        Refs3<engine::Node> bosses;
    };
    struct Actors {
        engine::Node& sp_layer;
        engine::Node& sp_role;
        Role& hero;  // on sp_role
    };
    engine::Camera& camera;
    Preview preview;
    SpHelp& ally0;
    SpHelp& ally1;
    Actors actors;
};

struct Camp {
    CampView::Nodes view;
    Refs3<engine::Node> training_rows;
};

struct Hearts {
    std::array<std::reference_wrapper<engine::Image>, 5> hearts;
    engine::Node& btn_add;
};

struct Hud {
    engine::Node& ui_layer;
    engine::Label& txt_level0;
    engine::Label& txt_level1;
    engine::Image& img_level;
    engine::Label& txt_get_nei;
    engine::Label& txt_book;
    Banner& level_banner;
    CoinSparks& coin_sparks;
    engine::Image& img_power;
    engine::Label& tutor_prompt;
    engine::Image& tutor_glow;
    engine::Node& ui_boss_hp;
    engine::Image& img_boss_hp;
    engine::Joystick& joysk;
};

struct Dialogs {
    // The taunt: its text and who speaks it, the emblem or one of the three masters.
    engine::Node& ui_talk;
    engine::Label& talk_text;
    engine::Node& talk_emblem;
    Refs3<engine::Node> talk_bosses;
    engine::Node& ui_teach;
    engine::Node& ui_info;
    engine::Node& ui_no_nei;
    engine::Node& ui_add_hp;
};

struct Sounds {
    engine::SoundSource& as_bg;
    engine::SoundSource& as_dead;
    engine::SoundSource& as_hit;
    engine::SoundSource& as_clear;
    engine::SoundSource& as_jq;
    engine::SoundSource& as_get;
    engine::SoundSource& as_jq_hold;
    engine::SoundSource& as_jq_full;
    SoundCues::Nodes cues;
};

// Sprites of the battle scene's own art (arena ground, floor band, decoration, panel pieces).
void registerArt();

// World: the camera, the arena art, the boss preview, the allies, the actor layer with the hero.
Arena buildArena(engine::Node& root, Session& session);

// UI, in drawing order under the canvas node.
engine::Node& buildHitFlash(engine::Node& canvas);
// The dimness of the hero's fall, over everything but the scene's fade.
engine::Image& buildFallVeil(engine::Node& canvas);
Camp buildCamp(engine::Node& canvas, Game& game);
Hearts buildHearts(engine::Node& canvas, Game& game);
// `camera` is the one the fighters are seen through, for the coins flying off them.
Hud buildHud(engine::Node& canvas, Game& game, const engine::Camera& camera);
Dialogs buildDialogs(engine::Node& canvas, Game& game);
SkillOffer::Nodes buildSkillChoice(engine::Node& canvas, Game& game);
// The results of a run, over the returned camp.
RunRecord::Nodes buildResult(engine::Node& canvas, Game& game);
// The pause panel of a run, above every other panel but the pop-ups of other_layer.
engine::Node& buildPause(engine::Node& canvas, Game& game);
HelpLayer& buildHelp(engine::Node& canvas, Game& game);
engine::Node& buildBuy(engine::Node& canvas, Game& game);
// The tip panel "ui_hud".
engine::Node& buildPlaceholders(engine::Node& canvas);
ChouLayer& buildChou(engine::Node& canvas, Session& session);

// Sound sources under `parent`.
Sounds buildSounds(engine::Node& parent);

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
