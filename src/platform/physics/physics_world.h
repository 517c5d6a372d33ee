#pragma once
#include <memory>

#include "platform/core/scene.h"

class b2World;

namespace engine {

class RigidBody2D;
class TriggerArea;
namespace physics {
struct BodySlot;
class Proximity;
}  // namespace physics

// The scene's Box2D world (gravity off), created on demand and stepped after every fixedUpdate.
// Each fixed step, in order: create bodies and fixtures for newly registered components; disable
// the bodies and fixtures of nodes inactive in the hierarchy (their overlaps end); teleport bodies
// whose nodes were moved by code; reshape areas whose world scale, rotation or offset changed;
// apply pending forces; judge the proximity areas and the quiet pairs; step; write positions
// back; tell the proximity areas' callbacks (see ProximityArea); then deliver trigger callbacks:
// enter for the pairs that began, stay for every pair overlapping now (including those that
// began), exit for the pairs that ended, and last exit for the quiet pairs that ended (see
// TriggerArea::quietMask). Pairs are delivered in the order the areas registered; a pair's
// earlier area hears first. Callbacks skip nodes that are destroyed (removal waits for the end of
// the step) or inactive; a destroyed area's pairs end without callbacks.
class PhysicsWorld : public SceneSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& of(Scene& scene) { return scene.system<PhysicsWorld>(); }

    void fixedStep(Scene& scene, float dt) override;
    b2World& world();
    // The proximity areas, judged just before Box2D steps and told just before the trigger pairs.
    physics::Proximity& proximity();
    int bodyCount() const;

private:
    friend class RigidBody2D;
    friend class TriggerArea;
    friend class physics::Proximity;
    void add(RigidBody2D& rigidBody);
    void remove(RigidBody2D& rigidBody);
    void add(TriggerArea& area);
    void remove(TriggerArea& area);
    static physics::BodySlot* slotOf(const RigidBody2D& rigidBody);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
