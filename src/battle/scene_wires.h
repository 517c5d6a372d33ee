#pragma once

namespace engine {
class Camera;
class Image;
class Joystick;
class Label;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

class CoinSparks;

// The fight's sound cues: the charge's held hum and its full-gauge chime, the wave's release, a
// blow on an enemy and a boss's cast.
#define QB_SOUND_CUE_WIRES(X)            \
    X(engine::SoundSource, as_jq_hold)   \
    X(engine::SoundSource, as_jq_full)   \
    X(engine::SoundSource, as_gong)      \
    X(engine::SoundSource, as_enemy_hit) \
    X(engine::SoundSource, as_boss_skill)

// Every node and component of the battle scene the controller references, by the controller's
// field names. The scene builder fills them in; Game::wire hands each part its typed view and
// stops the program, naming the wire, if one was left out.
#define QB_SCENE_WIRES(X)            \
    X(engine::Camera, main_camera)   \
    X(engine::Node, main_canvas)     \
    X(engine::Camera, main_cvc)      \
    X(engine::Node, other_layer)     \
    X(engine::Node, other2_layer)    \
    X(engine::Node, map_boss)        \
    X(engine::Node, map_help0)       \
    X(engine::Node, map_help1)       \
    X(engine::Joystick, joysk)       \
    X(engine::Node, sp_role)         \
    X(engine::Node, sp_layer)        \
    X(engine::Image, img_power)      \
    X(engine::Node, ui_teach)        \
    X(engine::Node, ui_no_nei)       \
    X(engine::Node, ui_add_hp)       \
    X(engine::Node, ui_get_skill)    \
    X(engine::Node, ui_pause)        \
    X(engine::Node, level_banner)    \
    X(engine::Node, ui_result)       \
    X(engine::Image, fall_veil)      \
    X(CoinSparks, coin_sparks)       \
    X(engine::Node, ui_talk)         \
    X(engine::Node, ui_hud)          \
    X(engine::Node, ui_info)         \
    X(engine::Node, ui_boss_hp)      \
    X(engine::Node, ui_buy)          \
    X(engine::Node, ui_layer)        \
    X(engine::Node, skill_layer)     \
    X(engine::Node, main_play)       \
    X(engine::Node, main_liao0)      \
    X(engine::Node, main_liao1)      \
    X(engine::Node, main_layer)      \
    X(engine::Label, total_nei)      \
    X(engine::Label, txt_level0)     \
    X(engine::Label, txt_level1)     \
    X(engine::Image, img_level)      \
    X(engine::Label, txt_get_nei)    \
    X(engine::Label, txt_book)       \
    X(engine::Node, img_be_hit)      \
    X(engine::Node, hp_layer)        \
    X(engine::Node, help_layer)      \
    X(engine::Node, chou_layer)      \
    X(engine::SoundSource, as_bg)    \
    X(engine::SoundSource, as_dead)  \
    X(engine::SoundSource, as_hit)   \
    X(engine::SoundSource, as_clear) \
    X(engine::SoundSource, as_jq)    \
    X(engine::SoundSource, as_get)   \
    QB_SOUND_CUE_WIRES(X)

struct SceneWires {
#define QB_DECLARE_WIRE(Type, name) Type* name = nullptr;
    QB_SCENE_WIRES(QB_DECLARE_WIRE)
#undef QB_DECLARE_WIRE
};

}  // namespace qb
