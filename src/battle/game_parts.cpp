// Game::build: the parts made on the scene's views.
#include "battle/game_parts.h"

#include "battle/actors.h"
#include "battle/battle_views.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "skills/chou_layer.h"

namespace qb {

void Game::build(const BattleViews& v) {
    n_ = std::make_unique<Nodes>(v.game);
    parts_ = std::unique_ptr<Parts>(new Parts{
        LevelFlow(v.levels, TALK_INFO, visit, run, skills, modes_),
        HeroHealth(v.health, visit),
        ChargeGauge(v.charge, visit, run),
        SkillTimers(visit, skills),
        WaveLauncher(v.waves),
        FireSpawner(v.fire),
        Feedback(v.feedback),
        TrainingPanel(v.training, skills),
        SkillOffer(v.offer, skills),
        CampView(v.camp),
        CampMenu(v.menu),
        AdRewards({[this] { HandleRewardBasedVideoRewarded(); },
                   [this] { HandleRewardBasedVideoClosed(); }}),
        Allies(v.allies, {visit.game_help_level, visit.role_wudi_state, visit.role_wudi_time,
                          visit.role_delay_wudi_time, [this] { n_->hero.addRoleHp(); }}),
        FightPause(v.game.as_bg, v.charge_hum),
        PauseMenu(v.ui_pause),
        RunBanners(v.level_banner),
        RunRecord(v.record),
        ScreenShake(v.main_camera),
        FallCurtain(v.curtain),
        CurrencyOffer(v.buy, {[this](PendingReward reward) {
                                  visit.video_index = reward;
                                  ShowRewardBasedVideo();
                              },
                              [this] { ShowRewardBasedVideo(); }}),
        SoundCues(v.sounds),
    });
    v.game.chou_layer.camp = {&chou_list, &v.game.other2_layer, &v.as_get, [this] { gameChou(); }};
}

}  // namespace qb
