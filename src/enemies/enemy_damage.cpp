// Blows on an enemy, burning, and the payout of a kill.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "enemies/blow_rules.h"
#include "enemies/enemy.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "session/session.h"

namespace qb {

using engine::Vec3;

namespace {
constexpr float kKnockBack = 150;
constexpr int kNumberPlain = 0, kNumberCritical = 1, kNumberKill = 2, kNumberBurn = 3;
}  // namespace

// A blow that comes while the enemy is dead or still reeling is dropped whole: no sound, number,
// damage or fire. reel() sets be_hiting, so one accepted blow shuts out the next until that flag
// clears.
void Enemy::beAttack(float atk_angle, int atk_value, float /*t_bs*/) {
    if (in_dead || be_hiting) return;
    Game* game = Game::share();
    if (game) game->parts().sounds.play(SoundCue::EnemyHit);
    const BlowOutcome blow = resolveBlow(atk_value, is_boss, session_.skills, session_.profile);
    if (blow.instant_kill) {
        if (game) game->parts().feedback.addNum(0, node().worldPosition(), kNumberKill);
        enemy_hp = 0;
        is_can_bomb = false;
    } else {
        const int shown = static_cast<int>(blow.damage);  // at most 8 × the capped attack
        if (game)
            game->parts().feedback.addNum(shown, node().worldPosition(),
                                          blow.critical ? kNumberCritical : kNumberPlain);
        enemy_hp -= static_cast<float>(blow.damage);
        // payout() reports this flag with the kill, so the last accepted blow decides it;
        // burnTick() leaves it as it stands.
        is_can_bomb = !is_boss;
    }
    reel(atk_angle);
    if (session_.skills[SkillId::Burn] >= 1) enemyInFire();
}

void Enemy::reel(float atk_angle) {
    if (Game* game = Game::share())
        game->parts().feedback.addEfx2(node(), "hit_efx", {0, 0.5f, -1}, 0);
    engine::Tweens::pause(node());
    be_hiting = true;
    hiting_time = 0;
    showHitFlash();
    enemyAct(20);
    // The angle sets only the direction; the strength is the same whatever the damage.
    rigid_body.addForce(engine::upRotated(atk_angle) * kKnockBack);
}

// A blow on an enemy already burning changes nothing here, so quick hits can't keep resetting
// fire_time and hold off the next tick.
void Enemy::enemyInFire() {
    if (in_fire) return;
    in_fire = true;
    efx_fire.setActive(true);
    fire_time = 0;
}

void Enemy::stepBurning() {
    if (!in_fire) return;
    fire_time += engine::Time::fixedDeltaTime;
    if (fire_time <= burnInterval(session_.profile)) return;
    // The overshoot is thrown away, so ticks fall slightly further apart than burnInterval().
    fire_time = 0;
    burnTick();
}

// Not a blow: no rolls, no multiplier, no stun, no push; a boss burns as well.
void Enemy::burnTick() {
    const int damage = burnDamage(session_.profile.role_gong_atk);
    if (Game* game = Game::share())
        game->parts().feedback.addNum(damage, node().worldPosition(), kNumberBurn);
    enemy_hp -= static_cast<float>(damage);
}

void Enemy::joinFight(bool boss) {
    in_qun_zhong = false;
    // Passing false leaves a boss a boss.
    if (boss) is_boss = true;
}

void Enemy::payout() {
    // The report reads the node's position, so it goes out before destroy().
    if (Game* game = Game::share())
        game->report(EnemyKilled{is_boss, node().worldPosition(), is_can_bomb});
    node().destroy();
}

}  // namespace qb
