#include <memory>
#include <string>

#include "content/templates_actors.h"
#include "enemies/enemy.h"
#include "enemies/enemy_sensors.h"
#include "feedback/efx.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/physics/proximity_area.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb::actor_templates {

using engine::Node;
using engine::TriggerArea;

namespace {
// Skeleton units: the figures stand from -0.7 to +1.7 with their centre at +0.5; fighters are
// shown at scale 0.38 (about 0.9 world units tall), bosses at 0.6.
constexpr float kCentre = 0.5f;
constexpr float kFighterScale = 0.38f;
constexpr float kBossScale = 0.6f;
// World units: sight covers the whole arena, the attack area reaches a hero about 1 away.
constexpr float kSightWorld = 11.0f;
constexpr float kStrikeWorld = 0.8f;
// A strike lands on a hero whose area comes within this of the enemy's centre: past its own
// collider (0.3 for a fighter), out to where a fighter stops to strike (about 1 from the hero).
constexpr float kBodyReachWorld = 0.75f;

struct EnemyKind {
    const char* path;
    const char* skeleton;
    int enemy_index;
    bool is_boss;
};

constexpr EnemyKind kKinds[] = {
    {"Pre/enemy0", "enemy0", 0, false}, {"Pre/enemy1", "enemy1", 1, false},
    {"Pre/enemy2", "enemy2", 2, false}, {"Pre/boss0", "boss0", 10, true},
    {"Pre/boss1", "boss1", 11, true},   {"Pre/boss2", "boss2", 12, true},
};

TriggerArea& circleArea(Node& node, float radius, bool sensor = true) {
    auto& area = node.add<TriggerArea>();
    area.radius = radius;
    area.offset = {0, kCentre};
    area.sensor = sensor;
    return area;
}

template <class Sensor>
Sensor& sensorChild(Node& root, const char* name) {
    return root.addChild(name).add<Sensor>(root);
}

// The sight spans the arena and looks for the hero alone: a proximity area judges it.
void sightChild(Node& root, float scale) {
    Node& see = root.addChild("see_wide");
    auto& sight = see.add<engine::ProximityArea>();
    sight.radius = kSightWorld / scale;
    sight.offset = {0, kCentre};
    see.add<EnemySeeWide>(root, sight);
}

void bodyChild(Node& root, float scale) {
    TriggerArea& area =
        circleArea(sensorChild<EnemyBody>(root, "enemy_body").node(), kBodyReachWorld / scale);
    // Meets the hero alone, like the projectiles.
    area.layer = kEnemyWeaponLayer;
    area.mask = kHeroLayer;
}

// The strike area heeds the hero alone but hears anything leave it: what else it meets is
// judged quietly, out of Box2D, where a crowd's strike areas cost a contact for every neighbour.
void strikeChild(Node& root, float scale) {
    TriggerArea& area =
        circleArea(sensorChild<EnemyAtkWide>(root, "atk_wide").node(), kStrikeWorld / scale);
    area.mask = kHeroLayer;
    area.quietMask = static_cast<std::uint16_t>(~kHeroLayer);
}

void hitBox(Node& root) {
    Node& box = root.addChild("hit_range");
    box.tag = "enemy_hit_range";
    box.add<EnemyHitRange>(root);
    auto& area = box.add<TriggerArea>();
    area.shape = TriggerArea::Shape::Box;
    area.size = {1.3f, 2.2f};
    area.offset = {0, kCentre};
    area.layer = kEnemyTargetLayer;
    area.mask = static_cast<std::uint16_t>(~(kEnemyTargetLayer | kEnemySolidLayer));
}

engine::Node& fireChild(Node& root) {
    Node& fire = root.addChild("efx_fire");
    fire.position = {0, kCentre, -0.2f};
    auto& player = fire.add<engine::AnimationPlayer>();
    player.skeleton = "fire";
    fire.add<EfxLoop>().animation = "fire";
    return fire;
}

std::unique_ptr<Node> buildEnemy(Session& session, const EnemyKind& kind) {
    const float scale = kind.is_boss ? kBossScale : kFighterScale;
    auto root = std::make_unique<Node>(kind.skeleton);
    root->tag = "enemy";
    root->scale = {scale, scale, 1};
    auto& body = root->add<engine::AnimationPlayer>();
    body.skeleton = kind.skeleton;
    // A push of 8..11 walks at about 1 unit/s; a knock-back of 150 carries about 0.3.
    auto& rigid = root->add<engine::RigidBody2D>();
    rigid.mass = 1;
    rigid.linearDrag = 10;
    // Solid, so that a crowd jostles instead of stacking; waves and sensors still report it.
    circleArea(*root, 0.8f, false).layer = kEnemySolidLayer;
    sightChild(*root, scale);
    strikeChild(*root, scale);
    bodyChild(*root, scale);
    hitBox(*root);
    Node& fire = fireChild(*root);
    // Added last, on the pieces above: no other component of the fighter waits on it.
    auto& enemy = root->add<Enemy>(session, Enemy::Nodes{body, rigid, fire});
    enemy.enemy_index = kind.enemy_index;
    enemy.is_boss = kind.is_boss;
    return root;
}
}  // namespace

void registerEnemies(Session& session) {
    for (const EnemyKind& kind : kKinds)
        engine::Resources::addTemplate(kind.path,
                                       [&session, &kind] { return buildEnemy(session, kind); });
}

}  // namespace qb::actor_templates
