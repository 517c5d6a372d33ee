// Blows on an enemy and the payout of a kill.
#include "battle/game.h"
#include "enemies/enemy.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "shell/main.h"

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

void Enemy::payout() {
    if (Game* game = Game::share()) {
        game->addEfx("dead_efx", node().worldPosition() + Vec3{0, 1, -0.1f}, 0);
        game->game_get_nei += is_boss ? 100 : 2;
        if (is_boss) game->game_get_book += 1;
        game->game_get_exp += 1;
        game->refrushGame();
        if (Main::is_sound == 1 && game->as_dead) game->as_dead->play();
        if (is_boss) {
            game->boss_index += 1;
            if (game->boss_index >= 3) game->boss_index = 0;
        }
    }
    node().destroy();
}

}  // namespace qb
