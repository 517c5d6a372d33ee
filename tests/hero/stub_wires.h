/*
 * Builds a SceneWires whose wires point at plain nodes under one holder, so that a battle
 * controller can run without its scene. Each wire's node is made first, then the components and
 * named children that the controller's parts expect are hung on it. Three short-lived macros cover
 * the repeated cases: bare nodes, labels and sound sources. The names matter as much as the
 * pointers, because parts find their children by name.
 */
#pragma once
#include <string>

#include "allies/help_layer.h"
#include "allies/sp_help.h"
#include "battle/scene_wires.h"
#include "feedback/banner.h"
#include "feedback/coin_sparks.h"
#include "platform/anim/animation_player.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/input/joystick.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"
#include "skills/chou_layer.h"

namespace qb::testing {

// Bare stand-ins for every node the battle controller is wired to, under `holder`, with the
// children its parts look up: the actors' tests run a controller without the battle scene.
inline SceneWires stubWires(Session& session, engine::Node& holder) {
    SceneWires w;
    // Makes a node directly under `holder` and hands back a reference. The holder owns it, so the
    // holder must outlive the wires returned here.
    auto node = [&](const std::string& name) -> engine::Node& { return holder.addChild(name); };
    auto under = [](engine::Node& parent, const std::string& name) -> engine::Node& {
        return parent.addChild(name);
    };
    w.main_camera = &node("main_camera").add<engine::Camera>();
    // Both camera wires share one component, so a change made through either is seen through the
    // other.
    w.main_cvc = w.main_camera;
    w.main_canvas = &node("main_canvas");
    // The wire is the node itself, so the Canvas is added apart; for the camera above, the wire is
    // the component.
    w.main_canvas->add<engine::Canvas>();
// The field's name doubles as the node's name: QB_STUB_NODE(hp_layer) becomes w.hp_layer =
// &node("hp_layer"). The lines after the list rely on these pointers being set.
#define QB_STUB_NODE(name) w.name = &node(#name);
    QB_STUB_NODE(other_layer)
    QB_STUB_NODE(other2_layer)
    QB_STUB_NODE(map_help0)
    QB_STUB_NODE(map_help1)
    QB_STUB_NODE(sp_role)
    QB_STUB_NODE(sp_layer)
    QB_STUB_NODE(ui_teach)
    QB_STUB_NODE(ui_no_nei)
    QB_STUB_NODE(ui_add_hp)
    QB_STUB_NODE(ui_get_skill)
    QB_STUB_NODE(ui_pause)
    QB_STUB_NODE(level_banner)
    QB_STUB_NODE(ui_result)
    QB_STUB_NODE(ui_hud)
    QB_STUB_NODE(ui_info)
    QB_STUB_NODE(ui_buy)
    QB_STUB_NODE(ui_layer)
    QB_STUB_NODE(main_liao0)
    QB_STUB_NODE(main_liao1)
    QB_STUB_NODE(img_be_hit)
    QB_STUB_NODE(help_layer)
    QB_STUB_NODE(chou_layer)
    QB_STUB_NODE(map_boss)
    QB_STUB_NODE(ui_boss_hp)
    QB_STUB_NODE(ui_talk)
    QB_STUB_NODE(hp_layer)
    QB_STUB_NODE(skill_layer)
    QB_STUB_NODE(main_layer)
#undef QB_STUB_NODE
    w.level_banner->add<Banner>();
    // The result panel's texts, each a child with its own Label.
    for (const char* n :
         {"txt_levels", "txt_kills", "txt_nei", "txt_books", "txt_time", "txt_best"})
        under(*w.ui_result, n).add<engine::Label>();
    w.chou_layer->add<ChouLayer>(session.profile);
    // Children numbered from zero, boss0 to boss2; the hearts below run from hp0 to hp4 and the
    // skill buttons from btn_s0 to btn_s2.
    for (int i = 0; i < 3; ++i) under(*w.map_boss, "boss" + std::to_string(i));
    under(*w.ui_boss_hp, "img_boss_hp").add<engine::Image>();
    under(*w.ui_talk, "txt").add<engine::Label>();
    engine::Node& speaker = under(*w.ui_talk, "speaker");
    for (const char* n : {"emblem", "boss0", "boss1", "boss2"}) under(speaker, n);
    for (int i = 0; i < 5; ++i) under(*w.hp_layer, "hp" + std::to_string(i)).add<engine::Image>();
    under(*w.hp_layer, "btn_add");
    for (int i = 0; i < 3; ++i) under(*w.skill_layer, "btn_s" + std::to_string(i));
    // Two skill choices: the button and its info panel share a suffix, so btn_sel0 goes with
    // info_skill0 and btn_sel1 with info_skill1.
    for (const char* k : {"0", "1"}) {
        engine::Node& pick = under(*w.ui_get_skill, std::string("btn_sel") + k);
        pick.add<engine::Image>();
        under(pick, "img_zj");
        engine::Node& info = under(*w.ui_get_skill, std::string("info_skill") + k);
        under(info, "img").add<engine::Image>();
        under(info, "img_zj");
        under(info, "txt_n").add<engine::Label>();
        under(info, "txt").add<engine::Label>();
    }
    w.help_layer->add<HelpLayer>(session);
    w.map_help0->add<SpHelp>(session);
    // The index tells the second helper from the first, which keeps its default.
    w.map_help1->add<SpHelp>(session).sp_help_index = 1;
    under(*w.main_layer, "img_nei");
    under(*w.main_layer, "btn_info");
    w.main_play = &node("main_play");
    w.main_play->add<engine::AnimationPlayer>();
    w.joysk = &node("joysk").add<engine::Joystick>();
    w.img_power = &node("img_power").add<engine::Image>();
    w.img_level = &node("img_level").add<engine::Image>();
    w.fall_veil = &node("fall_veil").add<engine::Image>();
    w.coin_sparks = &node("coin_sparks").add<CoinSparks>();
// Here the wire is the Label component, not its node. The sound wires below are made the same way;
// QB_SOUND_CUE_WIRES applies the macro it is given to a type and a name, and the wrapper drops the
// type, as every cue gets a SoundSource.
#define QB_STUB_LABEL(name) w.name = &node(#name).add<engine::Label>();
    QB_STUB_LABEL(total_nei)
    QB_STUB_LABEL(txt_level0)
    QB_STUB_LABEL(txt_level1)
    QB_STUB_LABEL(txt_get_nei)
    QB_STUB_LABEL(txt_book)
#undef QB_STUB_LABEL
#define QB_STUB_SOUND(name) w.name = &node(#name).add<engine::SoundSource>();
    QB_STUB_SOUND(as_bg)
    QB_STUB_SOUND(as_dead)
    QB_STUB_SOUND(as_hit)
    QB_STUB_SOUND(as_clear)
    QB_STUB_SOUND(as_jq)
    QB_STUB_SOUND(as_get)
#define QB_STUB_SOUND_WIRE(Type, name) QB_STUB_SOUND(name)
    QB_SOUND_CUE_WIRES(QB_STUB_SOUND_WIRE)
#undef QB_STUB_SOUND_WIRE
#undef QB_STUB_SOUND
    return w;
}

}  // namespace qb::testing
