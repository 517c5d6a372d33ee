// Game::wire: every part's view of the battle scene, checked once when the scene is built.
#include <cstdlib>
#include <string>

#include "allies/help_layer.h"
#include "battle/actors.h"
#include "battle/game_parts.h"
#include "feedback/banner.h"
#include "platform/anim/animation_player.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/joystick.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"
#include "skills/chou_layer.h"

namespace qb {

namespace {

// Ends the program after logging which wire or node was absent. Being noreturn, it lets the
// helpers below dereference right after their check, with no fallback path.
[[noreturn]] void missing(const std::string& what) {
    engine::Log::line("battle scene: the controller's wire " + what +
                      " was left out by the scene builder");
    std::abort();
}

// Turns a pointer that may be null into a reference, so the parts can be built on references and
// need no null checks of their own.
template <class T>
T& need(T* p, const char* name) {
    if (!p) missing(name);
    return *p;
}

// Looks for the node by name under the parent and stops the program when there is none. The
// message joins both names, such as parent/btn_sel0, so renaming a node in the scene shows up here
// at start.
engine::Node& child(engine::Node& parent, const std::string& name) {
    engine::Node* n = parent.findDeep(name);
    if (!n) missing(parent.name() + "/" + name);
    return *n;
}

// Fails in two distinct ways: child() reports a node that is not there, and the check here reports
// a node that exists but lacks the component.
template <class T>
T& childWith(engine::Node& parent, const std::string& name) {
    engine::Node& n = child(parent, name);
    T* c = n.get<T>();
    if (!c) missing(parent.name() + "/" + name + " (its component)");
    return *c;
}

// The same check for a node that is wired directly instead of being found by name.
template <class T>
T& componentOf(engine::Node* n, const char* name) {
    T* c = need(n, name).get<T>();
    if (!c) missing(std::string(name) + " (its component)");
    return *c;
}

// The prefix "boss" gives boss0, boss1 and boss2, in that order. The array holds reference
// wrappers because an array cannot hold plain references.
std::array<std::reference_wrapper<engine::Node>, 3> threeChildren(engine::Node& parent,
                                                                  const char* prefix) {
    const std::string p(prefix);
    return {child(parent, p + "0"), child(parent, p + "1"), child(parent, p + "2")};
}

// For k = 1 this takes btn_sel1 and info_skill1. Both contain a child named img_zj, so each one is
// searched from its own parent; a search from the panel could not tell them apart.
SkillOffer::Card card(engine::Node& panel, int k) {
    engine::Node& btn = child(panel, "btn_sel" + std::to_string(k));
    engine::Node& info = child(panel, "info_skill" + std::to_string(k));
    return {childWith<engine::Image>(panel, btn.name()), child(btn, "img_zj"),
            childWith<engine::Image>(info, "img"),       child(info, "img_zj"),
            childWith<engine::Label>(info, "txt_n"),     childWith<engine::Label>(info, "txt")};
}

}  // namespace

// Turns the wire's name into text for the log message, and expects a variable named w where it is
// used.
#define QB_NEED(name) need(w.name, #name)

// Checks the wires before storing them or building any part, so a null wire ends the program with
// its name in the log instead of failing later in a fight.
void Game::wire(const SceneWires& w) {
// The list macro applies this to each of its entries, so a wire added to the list is checked
// without a change here. Type is part of the list's format and goes unused in the check.
#define QB_CHECK_WIRE(Type, name) QB_NEED(name);
    QB_SCENE_WIRES(QB_CHECK_WIRE)
#undef QB_CHECK_WIRE
    wires_ = w;
    engine::Node& hp_layer = *w.hp_layer;
    engine::Node& ui_boss_hp = *w.ui_boss_hp;
    engine::Node& main_layer = *w.main_layer;
    // Found first because the emblem and the three boss portraits are searched beneath it. The
    // map_boss node has children with the same boss names, and the separate parents keep the two
    // sets apart.
    engine::Node& speaker = child(*w.ui_talk, "speaker");
    // Values are matched to the members of Parts by position, and each inner brace list to the
    // fields of that part's view, so the order here must follow those declarations.
    parts_ = std::unique_ptr<Parts>(new Parts{
        LevelFlow(
            {*w.txt_level0, *w.txt_level1, *w.img_level, *w.txt_get_nei, *w.txt_book, *w.map_boss,
             threeChildren(*w.map_boss, "boss"), ui_boss_hp,
             childWith<engine::Image>(ui_boss_hp, "img_boss_hp"), *w.ui_talk,
             childWith<engine::Label>(*w.ui_talk, "txt"), child(speaker, "emblem"),
             threeChildren(speaker, "boss"),
             *w.sp_layer, *w.as_clear, *w.as_dead},
            TALK_INFO, visit, run, skills, session.profile, modes_),
        HeroHealth(
            {{childWith<engine::Image>(hp_layer, "hp0"), childWith<engine::Image>(hp_layer, "hp1"),
              childWith<engine::Image>(hp_layer, "hp2"), childWith<engine::Image>(hp_layer, "hp3"),
              childWith<engine::Image>(hp_layer, "hp4")},
             child(hp_layer, "btn_add"),
             *w.img_be_hit,
             *w.ui_add_hp},
            visit, session),
        ChargeGauge(
            {*w.img_power, *w.main_camera,
             componentOf<engine::Canvas>(w.main_canvas, "main_canvas"), *w.sp_role, *w.as_jq,
             *w.as_jq_hold, *w.as_jq_full},
            visit, run, session.profile),
        SkillTimers(visit, skills, session.profile),
        WaveLauncher({*w.sp_role, *w.sp_layer}, session.profile),
        FireSpawner({*w.sp_role, *w.sp_layer}),
        Feedback({*w.sp_layer}, session.options),
        TrainingPanel({threeChildren(*w.skill_layer, "btn_s"), *w.ui_no_nei}, skills, session.profile),
        SkillOffer({*w.ui_get_skill, {card(*w.ui_get_skill, 0), card(*w.ui_get_skill, 1)}}, skills,
                   session.profile),
        CampView({*w.main_liao0, *w.main_liao1, *w.skill_layer,
                  componentOf<engine::AnimationPlayer>(w.main_play, "main_play"), main_layer,
                  child(main_layer, "img_nei"), child(main_layer, "btn_info"), *w.total_nei},
                 session.profile),
        CampMenu({*w.other_layer, *w.other2_layer, *w.ui_info, *w.ui_no_nei, *w.as_bg,
                  *w.chou_layer, componentOf<HelpLayer>(w.help_layer, "help_layer")}),
        AdRewards({[this] { HandleRewardBasedVideoRewarded(); },
                   [this] { HandleRewardBasedVideoClosed(); }},
                  session.ads),
        Allies({componentOf<HelpLayer>(w.help_layer, "help_layer"),
                componentOf<SpHelp>(w.map_help0, "map_help0"),
                componentOf<SpHelp>(w.map_help1, "map_help1")},
               {visit.game_help_level, visit.role_wudi_state, visit.role_wudi_time,
                visit.role_delay_wudi_time,
                [this] {
                    // The hero is looked up when the callback runs, not when it is made; without a
                    // HeroActor on the node nothing happens.
                    if (auto* role = sp_role().get<HeroActor>()) role->addRoleHp();
                }},
               session.profile),
        FightPause(*w.as_bg, *w.as_jq_hold),
        PauseMenu(*w.ui_pause),
        RunBanners(componentOf<Banner>(w.level_banner, "level_banner")),
        RunRecord({*w.ui_result, childWith<engine::Label>(*w.ui_result, "txt_levels"),
                   childWith<engine::Label>(*w.ui_result, "txt_kills"),
                   childWith<engine::Label>(*w.ui_result, "txt_nei"),
                   childWith<engine::Label>(*w.ui_result, "txt_books"),
                   childWith<engine::Label>(*w.ui_result, "txt_time"),
                   childWith<engine::Label>(*w.ui_result, "txt_best")}),
        ScreenShake(*w.main_camera),
        FallCurtain({*w.fall_veil, w.sp_role->get<engine::AnimationPlayer>()}),
        CurrencyOffer({*w.ui_buy, *w.ui_no_nei, *w.ui_hud, *w.other2_layer},
                      {[this](PendingReward reward) {
                           // The reward has to be in place before the request, since the payout
                           // reads it from the visit.
                           visit.video_index = reward;
                           ShowRewardBasedVideo();
                       },
                       [this] { ShowRewardBasedVideo(); }},
                      session.profile),
        SoundCues({*w.as_gong, *w.as_enemy_hit, *w.as_boss_skill}, session.profile),
    });
    // Set once the parts exist, because gameChou goes through the ads part to ask for its video.
    componentOf<ChouLayer>(w.chou_layer, "chou_layer").camp = {w.other2_layer, w.as_get,
                                                               [this] { gameChou(); }};
}

#undef QB_NEED

}  // namespace qb
