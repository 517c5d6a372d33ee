#include "enemies/enemy_sensors.h"

#include "battle/game.h"
#include "enemies/enemy.h"
#include "hero/role.h"
#include "platform/core/node.h"
#include "platform/physics/proximity_area.h"
#include "platform/physics/rigid_body.h"

namespace qb {

namespace {
bool isHero(const engine::TriggerArea& area) {
    return area.node().hasTag("role");
}

Enemy* enemyOf(engine::Node& node) {
    return node.get<Enemy>();
}
}  // namespace

void EnemySeeWide::start() {
    Game* game = Game::share();
    auto* hero = game ? game->sp_role().get<engine::TriggerArea>() : nullptr;
    if (hero) sight.target = engine::ComponentRef<engine::TriggerArea>(*hero);
}

void EnemySeeWide::onTriggerStay(engine::TriggerArea& other) {
    if (!isHero(other)) return;
    Enemy* enemy = enemyOf(sp_enemy);
    if (enemy && !enemy->atk_ing) enemy->in_watch_wide = true;
}

void EnemySeeWide::onTriggerExit(engine::TriggerArea& other) {
    if (Enemy* enemy = enemyOf(sp_enemy); enemy && isHero(other)) enemy->in_watch_wide = false;
}

void EnemyAtkWide::onTriggerStay(engine::TriggerArea& other) {
    // Most of what a crowd's strike areas meet is other fighters: the cheap test goes first.
    if (!isHero(other)) return;
    Enemy* enemy = enemyOf(sp_enemy);
    if (!enemy) return;
    enemy->can_atk = true;
    enemy->in_watch_wide = false;
    enemy->enemyAct(1);
}

void EnemyAtkWide::onTriggerExit(engine::TriggerArea& /*other*/) {
    if (Enemy* enemy = enemyOf(sp_enemy)) enemy->can_atk = false;
}

void EnemyBody::onTriggerStay(engine::TriggerArea& other) {
    if (!isHero(other)) return;
    Enemy* enemy = enemyOf(sp_enemy);
    if (!enemy || !enemy->atk_ing || enemy->is_atk_role) return;
    // Spent even when the shield or the hit stun turns it away: a strike lands once.
    enemy->is_atk_role = true;
    if (Role* role = other.node().get<Role>()) role->beAttack(enemy->sp_angle);
}

}  // namespace qb
