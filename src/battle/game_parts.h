#pragma once
#include "allies/allies.h"
#include "battle/charge_gauge.h"
#include "battle/fire_spawner.h"
#include "battle/game.h"
#include "battle/hero_health.h"
#include "battle/level_flow.h"
#include "battle/run_record.h"
#include "battle/skill_timers.h"
#include "battle/wave_launcher.h"
#include "camp/camp_menu.h"
#include "camp/camp_view.h"
#include "feedback/fall_curtain.h"
#include "feedback/feedback.h"
#include "feedback/run_banners.h"
#include "feedback/screen_shake.h"
#include "feedback/sound_cues.h"
#include "feedback/tutorial_prompts.h"
#include "platform/ads/ad_service.h"
#include "rewards/ad_rewards.h"
#include "rewards/currency_offer.h"
#include "shell/fight_pause.h"
#include "shell/pause_menu.h"
#include "skills/skill_offer.h"
#include "skills/training_panel.h"

namespace qb {

// The controller's parts, each made on its own view of the scene (battle_views.h). A button or an
// actor calls the part that owns its concern through Game::parts().
struct Game::Parts {
    LevelFlow levels;
    HeroHealth health;
    ChargeGauge charge;
    SkillTimers timers;
    WaveLauncher waves;
    FireSpawner fire;
    Feedback feedback;
    TrainingPanel training;
    SkillOffer offer;
    CampView camp;
    CampMenu menu;
    AdRewards ads;
    Allies allies;
    FightPause pause;
    PauseMenu pauseMenu;
    RunBanners banners;
    RunRecord record;
    ScreenShake shake;
    FallCurtain curtain;
    CurrencyOffer buy;
    SoundCues sounds;
    TutorialPrompts tutor;
};

}  // namespace qb
