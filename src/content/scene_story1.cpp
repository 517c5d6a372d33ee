/*
 * Builds the battle scene and wires it together. The arena, the canvas and the sounds are made
 * first, each returned as a bundle of references to its nodes; views() then sorts those references
 * into the groups that the controller's parts ask for, and Game::build receives them. The
 * controller exists before everything else but enters the scene tree last. A new widget therefore
 * passes three places: its builder, the Canvas bundle and views().
 */
#include "content/scene_story1.h"

#include "allies/help_layer.h"
#include "battle/battle_views.h"
#include "battle/game.h"
#include "content/scene_story1_parts.h"
#include "content/ui_kit.h"
#include "hero/role.h"
#include "platform/core/clock_holds.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "session/session.h"
#include "skills/chou_layer.h"

namespace qb {

namespace {

using namespace story1;

// What buildCanvas hands on to views(). It owns no nodes: its direct references point into the
// scene tree, and the bundle itself is gone once buildStory1 returns. Inside this namespace the
// plain name means this struct, so the engine's component is written engine::Canvas.
struct Canvas {
    engine::Canvas& canvas;
    engine::Node& hitFlash;
    Camp camp;
    Hearts hearts;
    Hud hud;
    Dialogs dialogs;
    SkillOffer::Nodes offer;
    HelpLayer& help;
    engine::Node& buy;
    engine::Node& tips;
    ChouLayer& chou;
    RunRecord::Nodes result;
    engine::Node& pause;
    engine::Node& other_layer;
    engine::Node& other2_layer;
    engine::Image& fallVeil;
};

// The UI, in drawing order.
Canvas buildCanvas(engine::Node& root, Game& game, const engine::Camera& camera) {
    // Each builder appends to this node, so the sequence of calls below decides what covers what.
    // Moving a call changes the picture even if the code still compiles.
    engine::Node& node = root.addChild("main_canvas");
    auto& canvas = node.add<engine::Canvas>();
    // Made first, so the hearts, the panels and the dialogs are all drawn over the flash.
    engine::Node& hitFlash = buildHitFlash(node);
    const Camp camp = buildCamp(node, game);
    const Hearts hearts = buildHearts(node, game);
    // The HUD is the one part of the canvas that needs the arena's camera, which is why the arena
    // has to be built before it.
    const Hud hud = buildHud(node, game, camera);
    const Dialogs dialogs = buildDialogs(node, game);
    const SkillOffer::Nodes offer = buildSkillChoice(node, game);
    HelpLayer& help = buildHelp(node, game);
    engine::Node& buy = buildBuy(node, game);
    engine::Node& tips = buildPlaceholders(node);
    ChouLayer& chou = buildChou(node, game.session);
    const RunRecord::Nodes result = buildResult(node, game);
    engine::Node& pause = buildPause(node, game);
    // The fall's veil dims all but the revive offer and the tips drawn over it.
    engine::Image& fallVeil = buildFallVeil(node);
    // These two start empty and receive panels spawned later, such as the settings panel the camp
    // opens in other2_layer. Standing last, they put such panels above the veil and everything
    // else, with other2_layer on top of other_layer.
    engine::Node& other_layer = node.addChild("other_layer");
    engine::Node& other2_layer = node.addChild("other2_layer");
    kit::fadeIn(node);
    // Designated initialisers must follow the order in which the struct declares its members, and
    // a reference member can't be left out. A new member goes into both lists at the same place.
    return {.canvas = canvas,
            .hitFlash = hitFlash,
            .camp = camp,
            .hearts = hearts,
            .hud = hud,
            .dialogs = dialogs,
            .offer = offer,
            .help = help,
            .buy = buy,
            .tips = tips,
            .chou = chou,
            .result = result,
            .pause = pause,
            .other_layer = other_layer,
            .other2_layer = other2_layer,
            .fallVeil = fallVeil};
}

// Builds nothing and only regroups references. One node may appear in several groups: ui_no_nei
// goes to the game, the training, the menu and the purchase views, and img_power to the game, the
// charge and the tutor. Replacing such a node means changing each group that names it, or the
// parts would work on different nodes.
BattleViews views(const Arena& a, const Canvas& c, const Sounds& s) {
    engine::Node& sp_layer = a.actors.sp_layer;
    engine::Node& sp_role = a.actors.sp_role;
    const Hud& hud = c.hud;
    const Dialogs& d = c.dialogs;
    // The groups, and the names within each, stand in the order their structs declare them, as
    // designated initialisers require.
    return {
        .game = {.sp_layer = sp_layer,
                 .sp_role = sp_role,
                 .hero = a.actors.hero,
                 .joysk = hud.joysk,
                 .main_cvc = a.camera,
                 .ui_layer = hud.ui_layer,
                 .ui_talk = d.ui_talk,
                 .img_power = hud.img_power,
                 .ui_teach = d.ui_teach,
                 .ui_info = d.ui_info,
                 .other_layer = c.other_layer,
                 .other2_layer = c.other2_layer,
                 .map_help0 = a.ally0.node(),
                 .map_help1 = a.ally1.node(),
                 .coin_sparks = hud.coin_sparks,
                 .chou_layer = c.chou,
                 .as_bg = s.as_bg,
                 .as_hit = s.as_hit,
                 .ui_add_hp = d.ui_add_hp,
                 .ui_no_nei = d.ui_no_nei,
                 .ui_get_skill = c.offer.ui_get_skill,
                 .img_be_hit = c.hitFlash,
                 .ui_hud = c.tips,
                 .ui_pause = c.pause,
                 .ui_result = c.result.ui_result,
                 .ui_buy = c.buy,
                 .map_boss = a.preview.map_boss,
                 .help_layer = c.help.node(),
                 .ui_boss_hp = hud.ui_boss_hp},
        .levels = {.txt_level0 = hud.txt_level0,
                   .txt_level1 = hud.txt_level1,
                   .img_level = hud.img_level,
                   .txt_get_nei = hud.txt_get_nei,
                   .txt_book = hud.txt_book,
                   .map_boss = a.preview.map_boss,
                   .map_bosses = a.preview.bosses,
                   .ui_boss_hp = hud.ui_boss_hp,
                   .img_boss_hp = hud.img_boss_hp,
                   .ui_talk = d.ui_talk,
                   .talk_text = d.talk_text,
                   .talk_emblem = d.talk_emblem,
                   .talk_bosses = d.talk_bosses,
                   .sp_layer = sp_layer,
                   .as_clear = s.as_clear,
                   .as_dead = s.as_dead},
        .health = {.hearts = c.hearts.hearts,
                   .btn_add = c.hearts.btn_add,
                   .img_be_hit = c.hitFlash,
                   .ui_add_hp = d.ui_add_hp},
        .charge = {.img_power = hud.img_power,
                   .main_camera = a.camera,
                   .main_canvas = c.canvas,
                   .sp_role = sp_role,
                   .as_jq = s.as_jq,
                   .as_jq_hold = s.as_jq_hold,
                   .as_jq_full = s.as_jq_full},
        .waves = {.sp_role = sp_role, .sp_layer = sp_layer},
        .fire = {.sp_role = sp_role, .sp_layer = sp_layer},
        .feedback = {.sp_layer = sp_layer},
        .training = {.rows = c.camp.training_rows, .ui_no_nei = d.ui_no_nei},
        .offer = c.offer,
        .camp = c.camp.view,
        .menu = {.other_layer = c.other_layer,
                 .other2_layer = c.other2_layer,
                 .ui_info = d.ui_info,
                 .ui_no_nei = d.ui_no_nei,
                 .as_bg = s.as_bg,
                 .chou_layer = c.chou.node(),
                 .help_layer = c.help},
        .allies = {.help_layer = c.help, .map_help0 = a.ally0, .map_help1 = a.ally1},
        .charge_hum = s.as_jq_hold,
        .ui_pause = c.pause,
        .level_banner = hud.level_banner,
        .record = c.result,
        .main_camera = a.camera,
        .curtain = {.veil = c.fallVeil, .figure = a.actors.hero.sp_efx},
        .buy = {.ui_buy = c.buy,
                .ui_no_nei = d.ui_no_nei,
                .ui_hud = c.tips,
                .other2_layer = c.other2_layer},
        .sounds = s.cues,
        .tutor = {.gauge = hud.img_power, .prompt = hud.tutor_prompt, .glow = hud.tutor_glow},
        .as_get = s.as_get,
    };
}

// The order here is fixed by what each step needs: the buttons need a Game to call, the canvas
// needs the arena's camera, and build() needs all three bundles.
void buildStory1(engine::Scene& scene, Session& session) {
    // Runs on every build of the scene, ahead of the first node.
    registerArt();
    engine::Node& root = scene.root();
    // The controller's node is built first so the buttons can call into it, and moved last so
    // its start-up runs after every other object of the scene has woken.
    auto controller = std::make_unique<engine::Node>("Game");
    // The reference stays good after the node is moved into the tree below, because moving the
    // unique_ptr changes the owner and not the address.
    Game& game = controller->add<Game>(session, engine::ClockHolds::of(scene));
    const Arena arena = buildArena(root, session);
    const Canvas canvas = buildCanvas(root, game, arena.camera);
    const Sounds sounds = buildSounds(root.addChild("sounds"));
    // The controller gets its views while it is still outside the tree, so they are in place
    // before its start-up runs.
    game.build(views(arena, canvas, sounds));
    // After this the root owns the controller's node and the local pointer is empty; use game, not
    // controller, for anything added below.
    root.addChild(std::move(controller));
}

}  // namespace

// The session is captured by reference and read again at each load of the scene, so it must
// outlive the registration.
void registerStory1Scene(Session& session) {
    engine::SceneManager::add("Story1",
                              [&session](engine::Scene& scene) { buildStory1(scene, session); });
}

}  // namespace qb
