#include <memory>

#include "content/templates_actors.h"
#include "enemies/bullet_enemy.h"
#include "feedback/efx.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb::actor_templates {

using engine::Node;

namespace {
// World units, at unit scale. Each shot is fired once with a push (homing ones are pushed on
// every step) and slowed by its drag, so mass and drag set how far it carries.
struct BulletLook {
    const char* path;
    const char* skeleton;
    float mass;
    float drag;
    float radius;
};

constexpr BulletLook kBullets[] = {
    // A push of 300: 10 units/s at the throw, about 3.9 in its 0.5 s, where a scholar shoots.
    {"Pre/bullet_e0", "bullet_e0", 0.6f, 1, 0.12f},
    // A push of 5 every step: up to 4 units/s, reached in about half a second, so it keeps up
    // with a walking hero (3 units/s) and carries about 10 in its 3 s.
    {"Pre/bullet_e1", "bullet_e1", 0.5f, 2.5f, 0.15f},
    // A push of 200: 5 units/s at the cast, about 3.1 in its 1 s, where the ring is cast.
    {"Pre/bullet_e2", "bullet_e2", 0.8f, 1, 0.12f},
};

std::unique_ptr<Node> buildBullet(const BulletLook& look) {
    auto root = std::make_unique<Node>(look.skeleton);
    root->tag = "bullet_e";  // lets a script count the shots in flight (count:bullet_e)
    root->add<BulletEnemy>();
    auto& player = root->add<engine::AnimationPlayer>();
    player.skeleton = look.skeleton;
    root->add<EfxLoop>().animation = look.skeleton;
    auto& rigid = root->add<engine::RigidBody2D>();
    rigid.mass = look.mass;
    rigid.linearDrag = look.drag;
    auto& area = root->add<engine::TriggerArea>();
    area.radius = look.radius;
    // Meets the hero alone: a volley costs no contacts with the crowd.
    area.layer = kEnemyWeaponLayer;
    area.mask = kHeroLayer;
    return root;
}
}  // namespace

void registerBullets() {
    for (const BulletLook& look : kBullets)
        engine::Resources::addTemplate(look.path, [&look] { return buildBullet(look); });
}

}  // namespace qb::actor_templates
