// Game::build: the parts made on the scene's views.
#include "battle/game_parts.h"

#include "battle/actors.h"
#include "battle/battle_views.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "session/session.h"
#include "skills/chou_layer.h"

namespace qb {

// Must run before anything calls parts() or uses the nodes, as both are made here.
void Game::build(const BattleViews& v) {
    // Nodes holds references, so this copies no node; the scene's nodes have to outlive the
    // controller.
    n_ = std::make_unique<Nodes>(v.game);
    // The initializers match the members of Parts by position, so a new part goes at the same
    // place in both lists. The callbacks capture this, which ties them to the controller's
    // lifetime and address.
    parts_ = std::unique_ptr<Parts>(new Parts{
        LevelFlow(v.levels, TALK_INFO, visit, run, skills, session.profile, modes_),
        HeroHealth(v.health, visit, session),
        ChargeGauge(v.charge, visit, run, session.profile),
        SkillTimers(visit, skills, session.profile),
        WaveLauncher(v.waves, session.profile),
        FireSpawner(v.fire),
        Feedback(v.feedback, session.options),
        TrainingPanel(v.training, skills, session.profile),
        SkillOffer(v.offer, skills, session.profile),
        CampView(v.camp, session.profile),
        CampMenu(v.menu),
        AdRewards({[this] { HandleRewardBasedVideoRewarded(); },
                   [this] { HandleRewardBasedVideoClosed(); }},
                  session.ads),
        Allies(v.allies,
               {visit.game_help_level, visit.role_wudi_state, visit.role_wudi_time,
                visit.role_delay_wudi_time, [this] { n_->hero.addRoleHp(); }},
               session.profile),
        FightPause(v.game.as_bg, v.charge_hum),
        PauseMenu(v.ui_pause),
        RunBanners(v.level_banner),
        RunRecord(v.record),
        ScreenShake(v.main_camera),
        FallCurtain(v.curtain),
        CurrencyOffer(v.buy,
                      {[this](PendingReward reward) {
                           // Stores the offer's reward before the request, so the rewarded video
                           // pays that offer. The second callback asks for a video again and
                           // leaves the pending reward as it was.
                           visit.video_index = reward;
                           ShowRewardBasedVideo();
                       },
                       [this] { ShowRewardBasedVideo(); }},
                      session.profile),
        SoundCues(v.sounds, session.profile),
        TutorialPrompts(v.tutor),
    });
    // The draw layer asks for its video through gameChou, which also clears video_success1 so an
    // earlier success cannot pay for this draw.
    v.game.chou_layer.camp = {&v.game.other2_layer, &v.as_get, [this] { gameChou(); }};
}

}  // namespace qb
