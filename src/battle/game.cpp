#include "battle/game.h"

#include "battle/saturating.h"
#include "hero/role.h"
#include "platform/ads/ad_service.h"
#include "platform/anim/animation_player.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/input/joystick.h"
#include "platform/prefs/pref_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/main.h"

namespace qb {

namespace {

constexpr float kTallLensSize = 6.93f;
constexpr float kMenuSlideSeconds = 0.5f;
constexpr float kLiaoCampX = 200, kLiaoAwayX = 520;
constexpr float kSkillLayerAwayY = -670;

void show(engine::Node* n, bool on) {
    if (n) n->setActive(on);
}

void setCampDetails(engine::Node* main_layer, bool on) {
    if (!main_layer) return;
    show(main_layer->child("img_nei"), on);
    show(main_layer->child("btn_info"), on);
}

void playLooping(engine::Node* n, const char* animation) {
    if (!n) return;
    if (auto* player = n->get<engine::AnimationPlayer>()) player->play(animation, 0);
}

void resetRunSkills() {
    Game::game_get_all_level = 0;
    Game::level_fire_wall = 0;
    Game::level_fire_bullet = 0;
    Game::level_baoji = 0;
    Game::level_wudi = 0;
    Game::level_gong = 0;
    Game::level_boss_double = 0;
    Game::level_second_kill = 0;
    Game::level_bomb = 0;
    Game::level_burn = 0;
}

}  // namespace

Game::Game() = default;
Game::~Game() = default;

void Game::resetStatics() {
    instance = nullptr;
    relive_count = 0;
    game_enemy_num = 0;
    in_dead_index = 0;
    in_dead_state = false;
    in_relive_state = false;
    in_clear_state = 0;
    counter_clear = 0;
    game_fire_angle = 0;
    resetRunSkills();
    press_power_max_num = 0;
    press_power_num = 0;
    press_power_state = 0;
    game_skill_list.clear();
}

void Game::awake() {
    instance = this;
    engine::Time::targetFrameRate = 60;
    engine::Time::timeScale = 1;

    initAds();
    engine::Ads::provider().videoNetwork().initialize(Main::video_net_id, false);

    Main::is_sound = engine::Prefs::store().getInt("is_sound", 1);

    resetRunSkills();
    gk_type = 0;
    getRoleGong();

    show(sp_role, false);
    show(ui_layer, false);
    show(ui_talk, false);
    if (img_power) img_power->node().setActive(false);

    if (Main::devide_index == 2 && main_cvc) main_cvc->orthoSize = kTallLensSize;

    in_game_state = false;
    relive_count = 0;
    role_wudi_state = false;
    role_wudi_time = 0;
    role_delay_wudi_time = 0;
    in_dead_state = false;
    in_relive_state = false;
    in_dead_index = 0;
    engine::Time::timeScale = 1;

    if (joysk) joysk->speedX = joysk->speedY = 3;

    for (engine::Node* n : {ui_add_hp, ui_no_nei, ui_get_skill, img_be_hit, ui_hud}) show(n, false);
    show(main_layer, true);
    for (engine::Node* n :
         {ui_buy, map_boss, help_layer, ui_teach, ui_info, ui_boss_hp, chou_layer})
        show(n, false);

    press_power_num = 0;
    press_power_state = 0;
    press_power_max_num = 60;
    game_enemy_num = 0;
    role_in_jq = false;
    counter_in_jq = 0;

    if (total_nei) total_nei->text = std::to_string(Main::total_nei);

    game_level = 0;
    boss_index = 0;
    game_help_level = 0;
    in_clear_state = 0;

    initRole(0);

    show(map_help0, Main::role_help_open[0] == 1);
    show(map_help1, Main::role_help_open[1] == 1);

    if (Main::is_sound == 1 && as_bg) as_bg->play();
}

void Game::start() {
    refrushHp(true);
    refrushSkill();
    if (Main::first_info == 0) {
        show(ui_info, true);
        Main::first_info = 1;
        engine::Prefs::store().set("first_info", Main::first_info);
    }
}

void Game::onDestroy() {
    releaseAds();
    if (instance == this) instance = nullptr;
}

void Game::initRole(int /*index*/) {
    resetRunSkills();
    getRoleGong();
    if (!sp_role) return;
    sp_role->setWorldPosition(Main::devide_index == 2 ? engine::Vec3{0, 1.85f, -1}
                                                      : engine::Vec3{0, 3.2f, -1});
    if (auto* role = sp_role->get<Role>()) {
        role->initRole();
        role->turnLeft(true);
    }
}

void Game::btnStart() {
    using engine::Tweens;
    if (main_liao0) Tweens::moveLocalX(*main_liao0, kLiaoAwayX, kMenuSlideSeconds);
    if (main_liao1) Tweens::moveLocalX(*main_liao1, -kLiaoAwayX, kMenuSlideSeconds);
    if (skill_layer)
        Tweens::moveLocalY(*skill_layer, kSkillLayerAwayY, kMenuSlideSeconds,
                           [this] { actOver_main(); });
    playLooping(main_play, "zhl");
    setCampDetails(main_layer, false);
}

void Game::actOver_main() {
    Main::role_hp = Main::role_max_hp;
    in_dead_state = false;
    show(joysk ? &joysk->node() : nullptr, true);

    game_level = 0;
    game_get_book = 0;
    game_help_level = 0;
    game_get_nei = 0;
    gk_type = 0;
    boss_index = 0;

    initGameLevel();
    refrushHp(false);

    show(main_layer, false);
    show(sp_role, true);
    show(ui_layer, true);
    in_game_state = true;

    if (Main::first_game != 0) {
        engine::Time::timeScale = 1;
        show(ui_teach, false);
        dealTalk_start();
    } else {
        engine::Time::timeScale = 0;
        show(ui_teach, true);
        Main::first_game = 1;
        engine::Prefs::store().set("first_game", Main::first_game);
    }
}

void Game::dealMakeShow() {
    using engine::Tweens;
    show(ui_boss_hp, false);
    show(joysk ? &joysk->node() : nullptr, false);

    in_clear_state = 0;
    initRole(0);

    game_level = 0;
    game_help_level = 0;
    gk_type = 0;
    boss_index = 0;
    if (img_power) img_power->node().setActive(false);

    Main::role_hp = Main::role_max_hp;
    refrushHp(true);

    show(main_layer, true);
    show(sp_role, false);
    show(ui_layer, false);
    in_game_state = false;

    show(main_play, true);
    playLooping(main_play, "dz");

    if (main_liao0) Tweens::moveLocalX(*main_liao0, kLiaoCampX, kMenuSlideSeconds);
    if (main_liao1) Tweens::moveLocalX(*main_liao1, -kLiaoCampX, kMenuSlideSeconds);
    if (skill_layer)
        Tweens::moveLocalY(*skill_layer, 0, kMenuSlideSeconds, [this] { actOver_main2(); });

    setCampDetails(main_layer, true);

    Main::total_nei = saturatingAdd(Main::total_nei, game_get_nei);
    engine::Prefs::store().set("total_nei", Main::total_nei);
    Main::total_book_num = saturatingAdd(Main::total_book_num, game_get_book);
    engine::Prefs::store().set("total_book_num", Main::total_book_num);
}

void Game::actOver_main2() {}

}  // namespace qb
