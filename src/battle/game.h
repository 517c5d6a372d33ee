#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_modes.h"
#include "battle/events.h"
#include "battle/scene_wires.h"
#include "battle/visit_state.h"
#include "feedback/sound_cues.h"
#include "platform/core/component.h"
#include "platform/core/component_ref.h"
#include "platform/core/math.h"
#include "session/run_skills.h"
#include "session/run_state.h"

namespace engine {
class ClockHolds;
}

namespace qb {

struct Session;

// The battle scene's controller, and the face every actor and the driver know: the operations
// the actors call back through Game::share(), the events they report, and the state by the
// game's own field names. The work is done by parts with one concern each (game_parts.h), wired
// to their scene nodes when the scene is built.
class Game : public engine::Component {
public:
    std::array<std::string, 3> TALK_INFO{"少林的師兄，該你上了！", "難道你們武當派就看著嗎！",
                                         "華山派的師弟，看你的了！"};
    // The values of this visit, reset at start-up.
    VisitState visit;
    // The session the battle plays in, and its run state and run skills under the names the
    // rules use.
    Session& session;
    RunState& run;
    RunSkills& skills;
    // The live controller: reads null once its scene is being unloaded.
    static inline engine::ComponentRef<Game> instance;

    Game(Session& session, engine::ClockHolds& clock);
    ~Game() override;

    static Game* share() { return instance.get(); }

    // Hands every part its view of the scene. A wire left out stops the program with its name.
    void wire(const SceneWires& wires);
    const SceneWires& wires() const { return wires_; }
    engine::Node& sp_layer() const;
    engine::Node& sp_role() const;
    engine::Joystick& joysk() const;
    const BattleModes& modes() const { return modes_; }

    // --- what the actors report ---
    void report(const EnemyKilled& kill);
    void report(const HeroHit& hit);
    void report(const HeroFell& fall);
    // A moment of the fight with a sound of its own (sound only).
    void playSound(SoundCue cue);

    // --- camp and battle states ---
    void awake() override;  // start-up
    void start() override;  // first step
    void onDestroy() override;
    void initRole(int index);
    void btnStart();
    void actOver_main();
    void dealMakeShow();
    void actOver_main2();

    // --- battle loop, levels and waves ---
    void fixedUpdate() override;
    void refrushGame();
    void initGameLevel();
    void addEnemy(int index, engine::Vec3 pos);
    void addBoss(int index, engine::Vec3 pos);
    void dealTalk_start();
    void dealTalk();
    void btnTalkClose();
    void showBossHealth(float fill);

    // --- hearts, death and revival ---
    void refrushHp(bool is_ui);
    void roleBeHit(int atk_value);
    void roleAddHp(int t_value);
    void makeEnd();
    void showInser();
    void makeRelive();
    void videoRelive();
    // The revive panel's other button: the run ends after all.
    void btnRelive_close();
    void btnAdd_MaxHp();
    void btnVideo_addhp();
    void btnAddHp_close();
    void addMaxHp();

    // --- attack press and power gauge ---
    void dealPower(bool is_press);
    void placePowerGauge();
    static engine::Vec2 WorldToUGUIPosition(engine::Vec2 canvasSize, const engine::Camera& camera,
                                            engine::Vec3 worldPosition);

    // --- energy wave and feedback ---
    void addGong();
    void addNum(int t_num, engine::Vec3 pos, int num_type);
    void addNum2(engine::Node& target, int t_num, engine::Vec3 pos, bool is_zhong_ji);
    void addEfx(const std::string& t_str, engine::Vec3 pos, int index);
    void addEfx2(engine::Node& target, const std::string& t_str, engine::Vec3 pos, int index);

    // --- skills and training ---
    void getRoleGong();
    void refrushSkill();
    void btnSkill(int index);
    void addBullet(int index);
    void addbomb(engine::Vec3 pos);

    // --- the level-up skill choice ---
    // Stops the battle and offers two skills on the choice panel.
    void dealGetSkill();
    std::string getSkillInfo(int t_id, int t_lv) const;
    // Raises the skill of offer entry `index` (0 or 1), with its effect shown at once.
    void getSkillLevel(int index);
    // The panel's buttons: 0 and 1 take a card, 2 asks for a video that grants both.
    void btnGet_select(int index);
    void getAllSkill();

    // --- allies ---
    // The video button of ally `index`: asks for a video paying reward code `index` + 10.
    void btnHelpOpen_video(int index);
    // The reward of codes 10 and 11: one watched video counted for ally `index`.
    void helpOpen(int index);

    // --- the results panel over the returned camp ---
    void btnResult_close();

    // --- the pause panel of a run ---
    void openPause();
    // Its buttons: 0 resume, 1 the settings, 2 home.
    void btnPause(int index);

    // --- camp menu ---
    void btnMain(int index);
    void btnSet();
    void btnInfo(int index);
    void btnTeach_close();
    void btnNoNei_close();

    // --- mastery draw ---
    // Asks for the video that pays for a draw.
    void gameChou();

    // --- ads ---
    void initAds();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void ShowRewardBasedVideo();
    void ShowNetVideo();
    void HandleInterstitialClosed();
    void HandleRewardBasedVideoLoaded();
    // Pays the pending reward code: codes 1 and 20 only when the watched video closes.
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    // --- the buy panel and the grant of inner energy ---
    void buyMoney(int index);
    void buyPress(int index);
    void btnShop_buy(int index);
    void ui_buy_message(int index);

private:
    struct Parts;
    // Shows as many orbs on the hero's fire-wall holder as the run's fire-wall level.
    void refrushFireWall();
    void resumeFromPause();
    Parts& parts() const;

    SceneWires wires_;
    BattleModes modes_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace qb
