#include <memory>

#include "content/templates_actors.h"
#include "feedback/efx.h"
#include "hero/bomb.h"
#include "hero/bullet.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb::actor_templates {

using engine::Node;

namespace {
// The push of 500 gives 8 units/s at the shot; the drag spends it, so a bullet carries about 2.5
// in its 0.5 s: past the crowd pressing on the hero, not across the arena.
constexpr float kBulletMass = 1.25f;
constexpr float kBulletDrag = 2;
constexpr float kBulletRadius = 0.12f;
// About the flames' widest reach in the art.
constexpr float kBombRadius = 0.8f;

std::unique_ptr<Node> buildFireBullet(Session& session) {
    auto root = std::make_unique<Node>("bullet0");
    root->tag = "bullet";  // lets a script count the shots in flight (count:bullet)
    root->add<Bullet>(session);
    auto& player = root->add<engine::AnimationPlayer>();
    player.skeleton = "bullet0";
    root->add<EfxLoop>().animation = "bullet0";
    auto& rigid = root->add<engine::RigidBody2D>();
    rigid.mass = kBulletMass;
    rigid.linearDrag = kBulletDrag;
    auto& area = root->add<engine::TriggerArea>();
    area.radius = kBulletRadius;
    // Everything it met before but its own kind; the strike areas' quiet pairs with it stay.
    area.layer = kFireBulletLayer;
    area.mask = static_cast<std::uint16_t>(~kFireBulletLayer);
    return root;
}

std::unique_ptr<Node> buildBomb(Session& session) {
    auto root = std::make_unique<Node>("bomb_efx");
    root->tag = "bomb";  // lets a script count the explosions (count:bomb)
    auto& player = root->add<engine::AnimationPlayer>();
    player.skeleton = "bomb_efx";
    root->add<Bomb>(session, player);
    root->add<engine::TriggerArea>().radius = kBombRadius;
    return root;
}
}  // namespace

void registerFireSkills(Session& session) {
    engine::Resources::addTemplate("Pre/bullet0", [&session] { return buildFireBullet(session); });
    engine::Resources::addTemplate("Pre/bomb_efx", [&session] { return buildBomb(session); });
}

}  // namespace qb::actor_templates
