/*
 * Advances the battle by one fixed step, passing through two gates: outside a run only the
 * camp-wide parts move, and a frozen run stops before the level flow, the skill timers and the
 * spawning.
 */
#include "battle/game.h"
#include "battle/game_parts.h"
#include "session/session.h"

namespace qb {

void Game::initGameLevel() {
    parts().levels.initGameLevel();
    parts().banners.levelBegins(visit.game_level, visit.gk_type == 1);
    parts().charge.drop();
}

// One fixed step of the battle: the camp's purse, then, during a run, the gauge, the hit flash,
// the level's flow, the skill timers and the next queued fighter.
void Game::fixedUpdate() {
    parts().camp.refrushTotal();
    parts().shake.step();
    parts().curtain.step(visit.in_game_state && session.profile.role_hp <= 0);
    parts().charge.stepHum();
    if (!visit.in_game_state) return;
    parts().record.step();
    parts().charge.placePowerGauge();
    parts().tutor.step({.level = visit.game_level,
                        .charging = visit.role_in_jq,
                        .full = run.press_power_num >= static_cast<float>(run.press_power_max_num),
                        .frozen = run.frozen()});
    parts().health.stepHitFlash();
    if (run.frozen()) return;
    // Taken before the level flow steps, so the cleared banner shows only on the step where
    // in_clear_state becomes 1, not on each step it stays there.
    const bool wasCleared = run.in_clear_state == 1;
    switch (parts().levels.step(skills.game_get_all_level)) {
        case LevelFlow::Step::NewLevelWithOffer:
            parts().charge.drop();
            parts().banners.levelBegins(visit.game_level, visit.gk_type == 1);
            // Comes after the gauge is dropped and the level is announced, because the offer stops
            // the battle.
            dealGetSkill();
            break;
        case LevelFlow::Step::NewLevel:
            parts().charge.drop();
            parts().banners.levelBegins(visit.game_level, visit.gk_type == 1);
            break;
        case LevelFlow::Step::Fighting:
            if (!wasCleared && run.in_clear_state == 1) parts().banners.levelCleared();
            break;
    }
    const int bullets = parts().timers.step();
    // The timers return how many shots are due: 2 fires twice in this step, 0 fires none.
    for (int i = 0; i < bullets; ++i) parts().fire.addBullet(0);
    parts().levels.spawnQueued();
}

}  // namespace qb
