/*
 * Moves a projectile by pushes on its rigid body and ends it on contact with the hero or when its
 * time runs out. head sets the rotation, the stored angle and the push together, so the blow dealt
 * in onTriggerStay follows the last heading.
 */
#include "enemies/bullet_enemy.h"

#include "battle/blow_angle.h"
#include "battle/game.h"
#include "hero/role.h"
#include "platform/core/node.h"
#include "platform/core/state_hasher.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"

namespace qb {

namespace {
constexpr int kHoming = 11;
constexpr float kHomingPush = 5;
}  // namespace

void BulletEnemy::start() {
    counter = 0;
}

void BulletEnemy::fixedUpdate() {
    if (bullet_index == kHoming) homeIn();
    counter += engine::Time::fixedDeltaTime;
    if (counter >= delay_bullet) {
        counter = 0;
        node().destroy();
    }
}

void BulletEnemy::homeIn() {
    const Game* game = Game::share();
    if (!game) return;
    // Each push adds to the speed the body already has, so the path bends towards the hero instead
    // of snapping to it.
    head(blowAngle(node().worldPosition(), game->sp_role().worldPosition()), kHomingPush);
}

void BulletEnemy::head(float heading, float force) {
    node().rotation = heading;
    b_angle = heading;
    if (auto* body = node().get<engine::RigidBody2D>())
        body->addForce(engine::upRotated(heading) * force);
}

void BulletEnemy::onTriggerStay(engine::TriggerArea& other) {
    // A node already marked destroyed may still get a contact; without this test one projectile
    // could strike twice.
    if (node().destroyed() || !other.node().hasTag("role")) return;
    // Spent on the hero even when the shield or the hit stun turns the blow away.
    if (Role* role = other.node().get<Role>()) role->beAttack(b_angle);
    node().destroy();
}

void BulletEnemy::addState(engine::StateHasher& h) const {
    h.add(counter);
    h.add(delay_bullet);
    h.add(bullet_index);
    h.add(b_angle);
}

}  // namespace qb
