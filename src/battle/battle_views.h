#pragma once
#include "allies/allies.h"
#include "battle/charge_gauge.h"
#include "battle/fire_spawner.h"
#include "battle/game.h"
#include "battle/hero_health.h"
#include "battle/level_flow.h"
#include "battle/run_record.h"
#include "battle/wave_launcher.h"
#include "camp/camp_menu.h"
#include "camp/camp_view.h"
#include "feedback/fall_curtain.h"
#include "feedback/feedback.h"
#include "feedback/sound_cues.h"
#include "feedback/tutorial_prompts.h"
#include "rewards/currency_offer.h"
#include "skills/skill_offer.h"
#include "skills/training_panel.h"

namespace engine {
class Camera;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

class Banner;

// Every part's view of the battle scene, put together from what the scene's builders return.
// Views hold references only: a node a part needs and no builder made does not compile.
struct BattleViews {
    Game::Nodes game;
    LevelFlow::Nodes levels;
    HeroHealth::Nodes health;
    ChargeGauge::Nodes charge;
    WaveLauncher::Nodes waves;
    FireSpawner::Nodes fire;
    Feedback::Nodes feedback;
    TrainingPanel::Nodes training;
    SkillOffer::Nodes offer;
    CampView::Nodes camp;
    CampMenu::Nodes menu;
    Allies::Nodes allies;
    engine::SoundSource& charge_hum;  // held with the music while a pop-up holds the fight
    engine::Node& ui_pause;
    Banner& level_banner;
    RunRecord::Nodes record;
    engine::Camera& main_camera;  // shaken on the heavy moments
    FallCurtain::Nodes curtain;
    CurrencyOffer::Nodes buy;
    SoundCues::Nodes sounds;
    TutorialPrompts::Nodes tutor;
    engine::SoundSource& as_get;  // the mastery draw's reveal
};

}  // namespace qb
