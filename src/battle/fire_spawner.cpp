/*
 * Spawns a bullet pushed from the hero at a random angle, or an explosion at a given point, giving
 * up quietly when the spawn yields null.
 */
#include "battle/fire_spawner.h"

#include "battle/actors.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/physics/rigid_body.h"

namespace qb {

namespace {
constexpr float kBulletSeconds = 0.5f;
constexpr float kBulletPush = 500;
}  // namespace

void FireSpawner::addBullet(int type) {
    // Type 0 is the one kind handled; another value spawns nothing.
    if (type != 0) return;
    const int c = engine::Random::range(0, 360);
    // Just in front of the hero; the hero's world numbers serve as the layer's local ones.
    const engine::Vec3 at = n_.sp_role.worldPosition() + engine::Vec3{0, 0, -0.1f};
    engine::Node* bullet = engine::Resources::spawn("Pre/bullet0", n_.sp_layer, at);
    if (!bullet) return;
    bullet->rotation = 0;
    if (auto* fire = bullet->get<BulletActor>()) fire->setDelayBullet(kBulletSeconds);
    // The angle goes into the push alone; the clone's rotation stays 0 whatever its direction.
    if (auto* body = bullet->get<engine::RigidBody2D>())
        body->addForce(engine::upRotated(static_cast<float>(c)) * kBulletPush);
}

void FireSpawner::addbomb(engine::Vec3 pos) {
    engine::Node* bomb = engine::Resources::spawn("Pre/bomb_efx", n_.sp_layer, pos);
    if (!bomb) return;
    bomb->rotation = 0;
    if (auto* burst = bomb->get<BombActor>()) burst->initEfx();
}

}  // namespace qb
