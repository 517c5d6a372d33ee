#include <memory>
#include <string>

#include "content/templates_actors.h"
#include "feedback/efx.h"
#include "hero/fire_wall.h"
#include "hero/role.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb::actor_templates {

using engine::AnimationPlayer;
using engine::Node;

namespace {
// The hero is drawn at unit scale: feet at -0.22, head at +0.72, the body's centre at +0.25.
constexpr float kBodyCentre = 0.25f;
// The fire orbs circle the body's centre this far out, a third of a turn apart: just beyond the
// hero's own reach, so they meet the enemies closing in.
constexpr float kOrbRadius = 0.8f;
constexpr float kOrbReach = 0.25f;  // at unit scale; the orbs are shown at 0.6 or 1.2

AnimationPlayer& effectChild(Node& parent, const char* name, const char* skeleton,
                             engine::Vec3 pos) {
    Node& child = parent.addChild(name);
    child.position = pos;
    auto& player = child.add<AnimationPlayer>();
    player.skeleton = skeleton;
    return player;
}

Node& fireOrb(Session& session, Node& holder, int i) {
    Node& orb = holder.addChild("efx_fire" + std::to_string(i));
    const engine::Vec2 at = engine::upRotated(120.0f * static_cast<float>(i)) * kOrbRadius;
    orb.position = {at.x, at.y, -0.1f};
    orb.add<Fire>(session);
    orb.add<AnimationPlayer>().skeleton = "fire_orb";
    orb.add<EfxLoop>().animation = "fire_orb";
    orb.add<engine::TriggerArea>().radius = kOrbReach;
    orb.setActive(false);
    return orb;
}

Node& fireLayer(Session& session, Node& root) {
    Node& holder = root.addChild("fire_layer");
    holder.position = {0, kBodyCentre, 0};
    auto& wall = holder.add<FireLayer>(session);
    for (int i = 0; i < 3; ++i) wall.efx_fire[i] = &fireOrb(session, holder, i);
    return holder;
}

std::unique_ptr<Node> buildHero(Session& session) {
    auto root = std::make_unique<Node>("role");
    root->tag = "role";
    auto& body = root->add<AnimationPlayer>();
    body.skeleton = "hero";
    // Light and damped: a knock-back of 100 moves the hero about 0.2 and is spent in 0.3 s.
    auto& rigid = root->add<engine::RigidBody2D>();
    rigid.mass = 1;
    rigid.linearDrag = 10;
    // What enemy sensors and weapons touch.
    auto& area = root->add<engine::TriggerArea>();
    area.radius = 0.3f;
    area.offset = {0, kBodyCentre};
    area.layer = 1 | kHeroLayer;
    // Nothing on the hero listens, nor on a fighter's hit box or solid circle: those pass by.
    area.mask = static_cast<std::uint16_t>(~(kEnemyTargetLayer | kEnemySolidLayer));

    AnimationPlayer& nei = effectChild(*root, "efx_nei", "nei", {0.1f, kBodyCentre, -0.05f});
    AnimationPlayer& heal = effectChild(*root, "efx_add_hp", "add_hp", {0, kBodyCentre, -0.1f});
    AnimationPlayer& shield = effectChild(*root, "efx_wudi", "wudi", {0, kBodyCentre, -0.08f});
    shield.node().add<EfxLoop>().animation = "wudi";
    Node& fire = fireLayer(session, *root);
    // Added last, on the pieces above: no other component of the hero waits on it.
    root->add<Role>(session, Role::Nodes{body, rigid, nei, heal, shield.node(), fire});
    return root;
}
}  // namespace

void registerHero(Session& session) {
    engine::Resources::addTemplate("Pre/role", [&session] { return buildHero(session); });
}

}  // namespace qb::actor_templates
