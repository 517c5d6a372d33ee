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
#include "skills/chou_layer.h"

namespace qb {

namespace {

using namespace story1;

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
    engine::Node& node = root.addChild("main_canvas");
    auto& canvas = node.add<engine::Canvas>();
    engine::Node& hitFlash = buildHitFlash(node);
    const Camp camp = buildCamp(node, game);
    const Hearts hearts = buildHearts(node, game);
    const Hud hud = buildHud(node, game, camera);
    const Dialogs dialogs = buildDialogs(node, game);
    const SkillOffer::Nodes offer = buildSkillChoice(node, game);
    HelpLayer& help = buildHelp(node, game);
    engine::Node& buy = buildBuy(node, game);
    engine::Node& tips = buildPlaceholders(node);
    ChouLayer& chou = buildChou(node);
    const RunRecord::Nodes result = buildResult(node, game);
    engine::Node& pause = buildPause(node, game);
    engine::Node& other_layer = node.addChild("other_layer");
    engine::Node& other2_layer = node.addChild("other2_layer");
    engine::Image& fallVeil = buildFallVeil(node);
    kit::fadeIn(node);
    return {canvas, hitFlash, camp, hearts, hud,   dialogs,     offer,        help,
            buy,    tips,     chou, result, pause, other_layer, other2_layer, fallVeil};
}

BattleViews views(const Arena& a, const Canvas& c, const Sounds& s) {
    engine::Node& sp_layer = a.actors.sp_layer;
    engine::Node& sp_role = a.actors.sp_role;
    const Hud& hud = c.hud;
    const Dialogs& d = c.dialogs;
    return {
        {sp_layer,
         sp_role,
         a.actors.hero,
         hud.joysk,
         a.camera,
         hud.ui_layer,
         d.ui_talk,
         hud.img_power,
         d.ui_teach,
         d.ui_info,
         c.other_layer,
         c.other2_layer,
         a.ally0.node(),
         a.ally1.node(),
         hud.coin_sparks,
         c.chou,
         s.as_bg,
         s.as_hit,
         d.ui_add_hp,
         d.ui_no_nei,
         c.offer.ui_get_skill,
         c.hitFlash,
         c.tips,
         c.pause,
         c.result.ui_result,
         c.buy,
         a.preview.map_boss,
         c.help.node(),
         hud.ui_boss_hp},
        {hud.txt_level0, hud.txt_level1, hud.img_level, hud.txt_get_nei, hud.txt_book,
         a.preview.map_boss, a.preview.bosses, hud.ui_boss_hp, hud.img_boss_hp, d.ui_talk,
         d.talk_text, d.talk_emblem, d.talk_bosses, sp_layer, s.as_clear, s.as_dead},
        {c.hearts.hearts, c.hearts.btn_add, c.hitFlash, d.ui_add_hp},
        {hud.img_power, a.camera, c.canvas, sp_role, s.as_jq, s.as_jq_hold, s.as_jq_full},
        {sp_role, sp_layer},
        {sp_role, sp_layer},
        {sp_layer},
        {c.camp.training_rows, d.ui_no_nei},
        c.offer,
        c.camp.view,
        {c.other_layer, c.other2_layer, d.ui_info, d.ui_no_nei, s.as_bg, c.chou.node(), c.help},
        {c.help, a.ally0, a.ally1},
        s.as_jq_hold,
        c.pause,
        hud.level_banner,
        c.result,
        a.camera,
        {c.fallVeil, a.actors.hero.sp_efx},
        {c.buy, d.ui_no_nei, c.tips, c.other2_layer},
        s.cues,
        s.as_get,
    };
}

void buildStory1(engine::Scene& scene) {
    registerArt();
    engine::Node& root = scene.root();
    // The controller's node is built first so the buttons can call into it, and moved last so
    // its start-up runs after every other object of the scene has woken.
    auto controller = std::make_unique<engine::Node>("Game");
    Game& game = controller->add<Game>(engine::ClockHolds::of(scene));
    const Arena arena = buildArena(root);
    const Canvas canvas = buildCanvas(root, game, arena.camera);
    const Sounds sounds = buildSounds(root.addChild("sounds"));
    game.build(views(arena, canvas, sounds));
    root.addChild(std::move(controller));
}

}  // namespace

void registerStory1Scene() {
    engine::SceneManager::add("Story1", buildStory1);
}

}  // namespace qb
