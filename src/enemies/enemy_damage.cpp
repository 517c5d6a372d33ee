// Blows on an enemy and the payout of a kill.
#include "battle/game.h"
#include "enemies/enemy.h"
#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"

namespace qb {

using engine::Vec3;

namespace {
constexpr float kKnockBack = 150;
constexpr int kNumberPlain = 0;
}  // namespace

void Enemy::beAttack(float atk_angle, int atk_value, float /*t_bs*/) {
    if (in_dead || be_hiting) return;
    Game* game = Game::share();
    if (game) game->addNum(atk_value, node().worldPosition(), kNumberPlain);
    enemy_hp -= static_cast<float>(atk_value);
    if (game) game->addEfx2(node(), "hit_efx", {0, 0.5f, -1}, 0);
    engine::Tweens::pause(node());
    be_hiting = true;
    hiting_time = 0;
    enemyAct(20);
    if (rigid_body) rigid_body->addForce(engine::upRotated(atk_angle) * kKnockBack);
}

void Enemy::joinFight(bool boss) {
    in_qun_zhong = false;
    if (boss) is_boss = true;
}

void Enemy::payout() {
    if (Game* game = Game::share()) game->report(EnemyKilled{is_boss, node().worldPosition()});
    node().destroy();
}

}  // namespace qb
