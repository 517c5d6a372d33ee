#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Camera;
class Image;
class Joystick;
class Label;
class Node;
class SoundSource;
class Interstitial;
class RewardedVideo;
}  // namespace engine

namespace qb {

// The battle scene's controller: camp and run states, the battle loop, the hub every actor calls
// back through Game::share(). Instance fields are scene references and the values of the current
// visit; class-level fields are the run state shared by all actors.
class Game : public engine::Component {
public:
    // --- instance fields (scene references are set by the scene builder) ---
    std::array<std::string, 3> TALK_INFO{"少林的師兄，該你上了！", "難道你們武當派就看著嗎！",
                                         "華山派的師弟，看你的了！"};
    engine::Camera* main_camera = nullptr;
    engine::Node* main_canvas = nullptr;
    engine::Camera* main_cvc = nullptr;  // the rig's lens is the camera's orthographic size
    bool role_wudi_state = false;
    float role_wudi_time = 0;
    float role_delay_wudi_time = 0;
    engine::Node* other_layer = nullptr;
    engine::Node* other2_layer = nullptr;
    engine::Node* map_boss = nullptr;
    engine::Node* map_help0 = nullptr;
    engine::Node* map_help1 = nullptr;
    engine::Joystick* joysk = nullptr;
    engine::Node* sp_role = nullptr;
    engine::Node* sp_layer = nullptr;
    engine::Image* img_power = nullptr;
    engine::Node* ui_teach = nullptr;
    engine::Node* ui_no_nei = nullptr;
    engine::Node* ui_add_hp = nullptr;
    engine::Node* ui_get_skill = nullptr;
    engine::Node* ui_talk = nullptr;
    engine::Node* ui_hud = nullptr;
    engine::Node* ui_info = nullptr;
    engine::Node* ui_boss_hp = nullptr;
    engine::Node* ui_buy = nullptr;
    engine::Node* ui_layer = nullptr;
    engine::Node* skill_layer = nullptr;
    engine::Node* main_play = nullptr;
    engine::Node* main_liao0 = nullptr;
    engine::Node* main_liao1 = nullptr;
    engine::Node* main_layer = nullptr;
    engine::Label* total_nei = nullptr;
    engine::Label* txt_level0 = nullptr;
    engine::Label* txt_level1 = nullptr;
    engine::Image* img_level = nullptr;
    engine::Label* txt_get_nei = nullptr;
    engine::Label* txt_book = nullptr;
    engine::Node* img_be_hit = nullptr;
    engine::Node* hp_layer = nullptr;
    engine::Node* help_layer = nullptr;
    engine::Node* chou_layer = nullptr;
    float role_be_hit_time = 0;
    int gk_type = 0;
    int boss_index = 0;
    int video_index = 0;
    bool video_success1 = false;
    bool role_in_jq = false;
    float counter_in_jq = 0;
    bool in_game_state = false;
    int game_level = 0;
    int game_need_exp = 0;
    int game_get_exp = 0;
    int game_get_nei = 0;
    int game_get_book = 0;
    int game_help_level = 0;
    int game_enemy_max_num = 0;
    engine::SoundSource* as_bg = nullptr;
    engine::SoundSource* as_dead = nullptr;
    engine::SoundSource* as_hit = nullptr;
    engine::SoundSource* as_clear = nullptr;
    engine::SoundSource* as_jq = nullptr;
    engine::SoundSource* as_get = nullptr;
    engine::RewardedVideo* rewardBasedVideo = nullptr;  // the provider's one shared service

    // --- class-level run state ---
    static inline Game* instance = nullptr;
    static inline int relive_count = 0;
    static inline int game_enemy_num = 0;
    static inline int in_dead_index = 0;
    static inline bool in_dead_state = false;
    static inline bool in_relive_state = false;
    static inline int in_clear_state = 0;
    static inline float counter_clear = 0;
    static inline float game_fire_angle = 0;
    static inline int game_get_all_level = 0;
    static inline int level_fire_wall = 0;
    static inline int level_fire_bullet = 0;
    static inline int level_baoji = 0;
    static inline int level_wudi = 0;
    static inline int level_gong = 0;
    static inline int level_boss_double = 0;
    static inline int level_second_kill = 0;
    static inline int level_bomb = 0;
    static inline int level_burn = 0;
    static inline int press_power_max_num = 0;
    static inline float press_power_num = 0;
    static inline int press_power_state = 0;
    static inline std::vector<int> game_skill_list;

    Game();
    ~Game() override;

    static Game* share() { return instance; }
    static void resetStatics();

    // --- camp and battle states (game.cpp) ---
    void awake() override;  // start-up
    void start() override;  // first step
    void onDestroy() override;
    void initRole(int index);
    void btnStart();
    void actOver_main();
    void dealMakeShow();
    void actOver_main2();

    // --- battle loop, levels and waves (game_loop.cpp) ---
    void fixedUpdate() override;
    void refrushGame();
    void initGameLevel();
    void addEnemy(int index, engine::Vec3 pos);
    void addBoss(int index, engine::Vec3 pos);
    void dealTalk_start();
    void dealTalk();
    void btnTalkClose();

    // --- hearts, death and revival (game_hp.cpp) ---
    void refrushHp(bool is_ui);
    void roleBeHit(int atk_value);
    void roleAddHp(int t_value);
    void makeEnd();
    void showInser();
    void btnAdd_MaxHp();
    void btnAddHp_close();

    // --- attack press and power gauge (game_power.cpp) ---
    void dealPower(bool is_press);
    void placePowerGauge();
    static engine::Vec2 WorldToUGUIPosition(engine::Vec2 canvasSize, const engine::Camera& camera,
                                            engine::Vec3 worldPosition);

    // --- energy wave and feedback (game_gong.cpp, game_feedback.cpp) ---
    void addGong();
    void addNum(int t_num, engine::Vec3 pos, int num_type);
    void addNum2(engine::Node& target, int t_num, engine::Vec3 pos, bool is_zhong_ji);
    void addEfx(const std::string& t_str, engine::Vec3 pos, int index);
    void addEfx2(engine::Node& target, const std::string& t_str, engine::Vec3 pos, int index);

    // --- skills and training (skills/) ---
    void getRoleGong();
    void refrushSkill();
    void dealGetSkill();
    void addBullet(int index);

    // --- camp menu (game_menu.cpp) ---
    void btnMain(int index);
    void btnSet();
    void btnInfo(int index);
    void btnTeach_close();
    void btnNoNei_close();

    // --- ads (allies/) ---
    void initAds();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void ShowNetVideo();
    void HandleInterstitialClosed();
    void HandleRewardBasedVideoLoaded();

private:
    // One ordinary enemy by the spawn rule: kind and side drawn at random.
    void spawnEnemy();
    // Drops this controller's subscriptions on the shared rewarded-video service.
    void releaseAds();

    std::unique_ptr<engine::Interstitial> interstitial;
};

}  // namespace qb
