#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_modes.h"
#include "battle/events.h"
#include "battle/visit_state.h"
#include "platform/core/component.h"
#include "platform/core/component_ref.h"
#include "platform/core/math.h"
#include "platform/input/pause_request.h"
#include "session/run_skills.h"
#include "session/run_state.h"

namespace engine {
class Camera;
class ClockHolds;
class Image;
class Joystick;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

class ChouLayer;
class CoinSparks;
class HeroActor;
struct BattleViews;
struct Session;

// The battle scene's controller: the moves between the camp and a run, the events the actors
// report, the operations that span several parts, and the state by the game's own field names.
// The rest is done by parts with one concern each (game_parts.h), made on the views of the nodes
// the scene's builders return; buttons and actors call the part that owns their concern.
class Game : public engine::Component {
public:
    // The nodes the controller itself moves between the camp and a run.
    struct Nodes {
        engine::Node& sp_layer;
        engine::Node& sp_role;
        HeroActor& hero;  // on sp_role
        engine::Joystick& joysk;
        engine::Camera& main_cvc;
        engine::Node& ui_layer;
        engine::Node& ui_talk;
        engine::Image& img_power;
        engine::Node& ui_teach;
        engine::Node& ui_info;
        engine::Node& other_layer;   // the revive panel's parent
        engine::Node& other2_layer;  // the tips' parent
        engine::Node& map_help0;
        engine::Node& map_help1;
        CoinSparks& coin_sparks;
        ChouLayer& chou_layer;
        engine::SoundSource& as_bg;
        engine::SoundSource& as_hit;
        // Panels closed at start-up.
        engine::Node& ui_add_hp;
        engine::Node& ui_no_nei;
        engine::Node& ui_get_skill;
        engine::Node& img_be_hit;
        engine::Node& ui_hud;
        engine::Node& ui_pause;
        engine::Node& ui_result;
        engine::Node& ui_buy;
        engine::Node& map_boss;
        engine::Node& help_layer;
        engine::Node& ui_boss_hp;
    };
    struct Parts;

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

    // Makes the parts on the views the scene's builders returned.
    void build(const BattleViews& views);
    // The parts, for the buttons and actors that call the one owning their concern.
    Parts& parts() const;
    engine::Node& sp_layer() const;
    engine::Node& sp_role() const;
    engine::Joystick& joysk() const;
    const BattleModes& modes() const { return modes_; }

    // --- what the actors report ---
    void report(const EnemyKilled& kill);
    void report(const HeroHit& hit);
    void report(const HeroFell& fall);
    // The hero's energy wave: the wave, the shake and its sound.
    void addGong();

    // --- camp and battle states ---
    void awake() override;  // start-up
    void start() override;  // first step
    void onDestroy() override;
    void initRole(int index);
    void btnStart();
    void actOver_main();
    void dealMakeShow();
    void actOver_main2();
    void btnTeach_close();
    // The results panel's button: back to the camp.
    void btnResult_close();

    // --- battle loop and levels ---
    void fixedUpdate() override;
    void initGameLevel();

    // --- death and revival ---
    void makeEnd();
    void makeRelive();
    void videoRelive();
    // The revive panel's video button: asks for the video that pays a revival; false when none
    // could be shown, and the panel stays.
    bool btnRelive_video();
    // The revive panel's other button, and its countdown run out: the run ends after all.
    void btnRelive_close();

    // --- the level-up skill choice ---
    // Stops the battle and offers two skills on the choice panel.
    void dealGetSkill();
    // Raises the skill of offer entry `index` (0 or 1), with its effect shown at once.
    void getSkillLevel(int index);
    // The panel's buttons: 0 and 1 take a card, 2 asks for a video that grants both.
    void btnGet_select(int index);
    void getAllSkill();

    // --- the pause panel of a run and the settings ---
    void openPause();
    // A request to pause: a key resumes when the pause panel is the one on top; the window's
    // focus loss opens it only when no other panel holds the fight.
    void answerPause(engine::PauseRequest::Ask ask);
    // Its buttons: 0 resume, 1 the settings, 2 home.
    void btnPause(int index);
    void btnSet();

    // --- rewarded videos ---
    // The add-heart panel's video.
    void btnVideo_addhp();
    // The video button of ally `index`: asks for a video that counts toward it.
    void btnHelpOpen_video(int index);
    // Asks for the video that pays for a mastery draw.
    void gameChou();
    void ShowRewardBasedVideo();
    // Pays the pending reward; the grant of both skills and the draw wait for the video to close.
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

private:
    // Shows as many orbs on the hero's fire-wall holder as the run's fire-wall level.
    void refrushFireWall();
    void resumeFromPause();

    std::unique_ptr<Nodes> n_;
    BattleModes modes_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace qb
