#include "battle/game_fields.h"

#include <string>
#include <type_traits>
#include <vector>

#include "battle/game.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/fields.h"
#include "platform/core/node.h"
#include "platform/input/joystick.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace qb {

namespace {

using engine::Fields;
constexpr const char* kNoController = "null";

std::string nodeName(const engine::Node* n) {
    return n ? n->name() : kNoController;
}
std::string nodeName(const engine::Component* c) {
    return c ? c->node().name() : kNoController;
}

// A value field of the live controller; reads "null" (and refuses writes) while none is live.
template <class T>
void addLive(const std::string& name, T Game::*member) {
    Fields::add(
        "Game." + name,
        [member]() -> std::string {
            Game* g = Game::share();
            return g ? Fields::format(g->*member) : kNoController;
        },
        [member](std::string_view text) {
            Game* g = Game::share();
            if (!g) return false;
            if constexpr (std::is_same_v<T, bool>) {
                auto v = Fields::parseBool(text);
                if (v) g->*member = *v;
                return v.has_value();
            } else if constexpr (std::is_same_v<T, int>) {
                auto v = Fields::parseInt(text);
                if (v) g->*member = *v;
                return v.has_value();
            } else {
                auto v = Fields::parseReal(text);
                if (v) g->*member = static_cast<T>(*v);
                return v.has_value();
            }
        });
}

// A scene reference of the live controller: prints the referenced node's name.
template <class T>
void addReference(const std::string& name, T* Game::*member) {
    Fields::add("Game." + name, [member]() -> std::string {
        Game* g = Game::share();
        return g ? nodeName(g->*member) : kNoController;
    });
}

void addInstanceValues() {
    addLive("role_wudi_state", &Game::role_wudi_state);
    addLive("role_wudi_time", &Game::role_wudi_time);
    addLive("role_delay_wudi_time", &Game::role_delay_wudi_time);
    addLive("role_be_hit_time", &Game::role_be_hit_time);
    addLive("gk_type", &Game::gk_type);
    addLive("boss_index", &Game::boss_index);
    addLive("video_index", &Game::video_index);
    addLive("video_success1", &Game::video_success1);
    addLive("role_in_jq", &Game::role_in_jq);
    addLive("counter_in_jq", &Game::counter_in_jq);
    addLive("in_game_state", &Game::in_game_state);
    addLive("game_level", &Game::game_level);
    addLive("game_need_exp", &Game::game_need_exp);
    addLive("game_get_exp", &Game::game_get_exp);
    addLive("game_get_nei", &Game::game_get_nei);
    addLive("game_get_book", &Game::game_get_book);
    addLive("game_help_level", &Game::game_help_level);
    addLive("game_enemy_max_num", &Game::game_enemy_max_num);
    for (int i = 0; i < 3; ++i)
        Fields::add("Game.TALK_INFO[" + std::to_string(i) + "]", [i]() -> std::string {
            Game* g = Game::share();
            return g ? g->TALK_INFO[static_cast<std::size_t>(i)] : kNoController;
        });
}

void addInstanceReferences() {
    addReference("main_camera", &Game::main_camera);
    addReference("main_canvas", &Game::main_canvas);
    addReference("main_cvc", &Game::main_cvc);
    for (auto [name, member] : std::vector<std::pair<const char*, engine::Node * Game::*>>{
             {"other_layer", &Game::other_layer},
             {"other2_layer", &Game::other2_layer},
             {"map_boss", &Game::map_boss},
             {"map_help0", &Game::map_help0},
             {"map_help1", &Game::map_help1},
             {"sp_role", &Game::sp_role},
             {"sp_layer", &Game::sp_layer},
             {"ui_teach", &Game::ui_teach},
             {"ui_no_nei", &Game::ui_no_nei},
             {"ui_add_hp", &Game::ui_add_hp},
             {"ui_get_skill", &Game::ui_get_skill},
             {"ui_talk", &Game::ui_talk},
             {"ui_hud", &Game::ui_hud},
             {"ui_info", &Game::ui_info},
             {"ui_boss_hp", &Game::ui_boss_hp},
             {"ui_buy", &Game::ui_buy},
             {"ui_layer", &Game::ui_layer},
             {"skill_layer", &Game::skill_layer},
             {"main_play", &Game::main_play},
             {"main_liao0", &Game::main_liao0},
             {"main_liao1", &Game::main_liao1},
             {"main_layer", &Game::main_layer},
             {"img_be_hit", &Game::img_be_hit},
             {"hp_layer", &Game::hp_layer},
             {"help_layer", &Game::help_layer},
             {"chou_layer", &Game::chou_layer}})
        addReference(name, member);
    addReference("joysk", &Game::joysk);
    addReference("img_power", &Game::img_power);
    addReference("img_level", &Game::img_level);
    for (auto [name, member] : std::vector<std::pair<const char*, engine::Label * Game::*>>{
             {"total_nei", &Game::total_nei},
             {"txt_level0", &Game::txt_level0},
             {"txt_level1", &Game::txt_level1},
             {"txt_get_nei", &Game::txt_get_nei},
             {"txt_book", &Game::txt_book}})
        addReference(name, member);
    for (auto [name, member] : std::vector<std::pair<const char*, engine::SoundSource * Game::*>>{
             {"as_bg", &Game::as_bg},
             {"as_dead", &Game::as_dead},
             {"as_hit", &Game::as_hit},
             {"as_clear", &Game::as_clear},
             {"as_jq", &Game::as_jq},
             {"as_get", &Game::as_get}})
        addReference(name, member);
}

void addClassValues() {
    Fields::add("Game.instance", []() -> std::string {
        Game* g = Game::share();
        return g ? g->node().name() : kNoController;
    });
    Fields::addInt("Game.relive_count", &Game::relive_count);
    Fields::addInt("Game.game_enemy_num", &Game::game_enemy_num);
    Fields::addInt("Game.in_dead_index", &Game::in_dead_index);
    Fields::addBool("Game.in_dead_state", &Game::in_dead_state);
    Fields::addBool("Game.in_relive_state", &Game::in_relive_state);
    Fields::addInt("Game.in_clear_state", &Game::in_clear_state);
    Fields::addFloat("Game.counter_clear", &Game::counter_clear);
    Fields::addFloat("Game.game_fire_angle", &Game::game_fire_angle);
    Fields::addInt("Game.game_get_all_level", &Game::game_get_all_level);
    Fields::addInt("Game.level_fire_wall", &Game::level_fire_wall);
    Fields::addInt("Game.level_fire_bullet", &Game::level_fire_bullet);
    Fields::addInt("Game.level_baoji", &Game::level_baoji);
    Fields::addInt("Game.level_wudi", &Game::level_wudi);
    Fields::addInt("Game.level_gong", &Game::level_gong);
    Fields::addInt("Game.level_boss_double", &Game::level_boss_double);
    Fields::addInt("Game.level_second_kill", &Game::level_second_kill);
    Fields::addInt("Game.level_bomb", &Game::level_bomb);
    Fields::addInt("Game.level_burn", &Game::level_burn);
    Fields::addInt("Game.press_power_max_num", &Game::press_power_max_num);
    Fields::addFloat("Game.press_power_num", &Game::press_power_num);
    Fields::addInt("Game.press_power_state", &Game::press_power_state);
    Fields::add("Game.game_skill_list", []() -> std::string {
        std::string out;
        for (int v : Game::game_skill_list) out += (out.empty() ? "" : ",") + std::to_string(v);
        return out;
    });
}

}  // namespace

void registerGameFields() {
    addInstanceValues();
    addInstanceReferences();
    addClassValues();
}

}  // namespace qb
