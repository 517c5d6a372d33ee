#pragma once
#include "battle/actors.h"
#include "platform/core/component.h"

namespace engine {
class Node;
class ProximityArea;
}  // namespace engine

namespace qb {

// The sight area: the hero inside it counts as seen unless the enemy is striking. It watches the
// battle's hero alone, so a crowd of sights spanning the arena costs no pairs with each other.
class EnemySeeWide : public engine::Component {
public:
    EnemySeeWide(engine::Node& enemy, engine::ProximityArea& area) : sp_enemy(enemy), sight(area) {}

    engine::Node& sp_enemy;
    engine::ProximityArea& sight;

    void start() override;
    void onTriggerStay(engine::TriggerArea& other) override;
    void onTriggerExit(engine::TriggerArea& other) override;
};

// The attack area: the hero inside it stops the pursuit and asks for a strike.
class EnemyAtkWide : public engine::Component {
public:
    explicit EnemyAtkWide(engine::Node& enemy) : sp_enemy(enemy) {}

    engine::Node& sp_enemy;

    void onTriggerStay(engine::TriggerArea& other) override;
    void onTriggerExit(engine::TriggerArea& other) override;
};

// The reach of the enemy's body: the hero inside it while a strike plays takes that strike, once.
class EnemyBody : public engine::Component {
public:
    explicit EnemyBody(engine::Node& enemy) : sp_enemy(enemy) {}

    engine::Node& sp_enemy;

    void onTriggerStay(engine::TriggerArea& other) override;
};

// Marks an enemy's hit box, through which the hero's projectiles find their enemy.
class EnemyHitRange : public engine::Component, public HitBoxActor {
public:
    explicit EnemyHitRange(engine::Node& enemy) : father_obj(enemy) {}

    engine::Node& father_obj;

    engine::Node* fatherObj() const override { return &father_obj; }
};

}  // namespace qb
