#pragma once
#include <array>
#include <functional>
#include <string>

#include "battle/battle_modes.h"
#include "battle/events.h"
#include "battle/visit_state.h"
#include "session/profile.h"
#include "session/run_skills.h"
#include "session/run_state.h"

namespace engine {
class Image;
class Label;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

// Levels of a run: the kill goal and its bar, the clear pause and the advance, the spawning of
// fighters and bosses, the taunts, the run's purse on the HUD and the payout of each kill.
class LevelFlow {
public:
    struct Nodes {
        engine::Label& txt_level0;
        engine::Label& txt_level1;
        engine::Image& img_level;
        engine::Label& txt_get_nei;
        engine::Label& txt_book;
        engine::Node& map_boss;
        std::array<std::reference_wrapper<engine::Node>, 3>
            map_bosses;  // "boss0" ... "boss2" under map_boss
        engine::Node& ui_boss_hp;
        engine::Image& img_boss_hp;
        engine::Node& ui_talk;
        engine::Label& talk_text;
        // Who speaks, under ui_talk's "speaker": the emblem for the opening taunt, a master's
        // figure ("boss0" ... "boss2") for a master's.
        engine::Node& talk_emblem;
        std::array<std::reference_wrapper<engine::Node>, 3> talk_bosses;
        engine::Node& sp_layer;
        engine::SoundSource& as_clear;
        engine::SoundSource& as_dead;
    };
    // What a step of the level asks of the controller.
    enum class Step { Fighting, NewLevel, NewLevelWithOffer };

    // `talk_info` holds the boss taunts by boss index; it outlives the flow.
    LevelFlow(Nodes nodes, const std::array<std::string, 3>& talk_info, VisitState& visit,
              RunState& run, const RunSkills& skills, const Profile& profile, BattleModes& modes);

    // The kill goal, the clear pause and the advance; `choices_made` decides the offer.
    Step step(int choices_made);
    // One fighter of the level's queue, while fewer than ten stand.
    void spawnQueued();
    void refrushGame();
    void initGameLevel();
    void addEnemy(int index, engine::Vec3 pos);
    void addBoss(int index, engine::Vec3 pos);
    void dealTalk_start();
    void dealTalk();
    void btnTalkClose();
    // The kill's pay, experience and sound, and the next boss; true when the enemy bursts.
    bool payout(const EnemyKilled& kill);
    void showBossHealth(float fill);
    void hideBossBar();

private:
    void advance();
    void spawnEnemy();
    void spawn(const std::string& path, engine::Vec3 pos, bool is_boss);
    // `boss` is the speaking master's index, or -1 for the opening taunt.
    void showTalk(const std::string& text, int boss);

    Nodes n_;
    const std::array<std::string, 3>& talk_info_;
    VisitState& visit_;
    RunState& run_;
    const RunSkills& skills_;
    const Profile& profile_;
    BattleModes& modes_;
};

}  // namespace qb
