/*
 * Turns a touch on an enemy's hit box into sparks and a blow, and tells the striker whether it
 * hit.
 */
#include "hero/hit_box_strike.h"

#include "battle/actors.h"
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"

namespace qb {

bool strikeHitBox(const engine::Node& striker, engine::TriggerArea& other, int atk_value) {
    if (!other.node().hasTag("enemy_hit_range")) return false;
    Game* game = Game::share();
    if (!game) return false;
    game->parts().feedback.addEfx("hit_efx", striker.worldPosition(), 0);
    const auto* box = other.node().get<HitBoxActor>();
    engine::Node* enemy = box ? box->fatherObj() : nullptr;
    if (auto* target = enemy ? enemy->get<BlowTarget>() : nullptr)
        target->beAttack(0, atk_value, 1);
    // True even when no BlowTarget was found: touching a hit box is enough to spend a bullet.
    return true;
}

}  // namespace qb
