#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
namespace physics {
struct BodySlot;
struct AreaSlot;
}  // namespace physics

// A dynamic 2D body (gravity off, fixed rotation) on its node. Its trigger areas are the
// TriggerArea components of the node and of descendants that have no body of their own. Node
// transforms written by code move the body (teleport, velocity kept); after each physics step the
// body writes its x and y back (z is left alone). `mass` and `linearDrag` are followed every step.
// Registers with its scene's PhysicsWorld in start(): a subclass overriding start() or
// onDestroy() must call these.
class RigidBody2D : public Component {
public:
    float mass = 1.0f;        // the body's mass, whatever its shapes
    float linearDrag = 0.0f;  // linear damping, 1/s

    ~RigidBody2D() override;

    // A continuous force over the next physics step: delta v = force / mass * dt. Forces added
    // before the body exists wait for its first step; forces on an inactive body are dropped.
    void addForce(Vec2 force);
    // Zero until the body's first step.
    Vec2 velocity() const;

    void start() override;
    void onDestroy() override;
    // Its velocity.
    void addState(StateHasher& h) const override;
    // Null until the first physics step after start().
    b2Body* body() const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    physics::BodySlot* slot_ = nullptr;
    Vec2 pendingForce_;
};

// A circle or box area reporting enter / stay / exit against other areas; at least one side of a
// pair must be a sensor (the default: a sensor never pushes). A non-sensor area on a RigidBody2D
// is a solid collider; a non-sensor area with no body above it is a fixed wall. Radius, size and
// offset are at scale 1 and follow the node's world scale and rotation every step; `shape`,
// `sensor`, `layer`, `mask` and `quietMask` are read once, when the area joins the world. Callbacks
// go to every component on the area's node; `other.node().tag` tells what was touched. Registers in
// start(), like RigidBody2D.
class TriggerArea : public Component {
public:
    enum class Shape { Circle, Box };
    Shape shape = Shape::Circle;
    float radius = 0.5f;
    Vec2 size{1, 1};
    Vec2 offset;
    bool sensor = true;
    // Two areas meet (report, or push when both are solid) only when each one's layer bits are in
    // the other's mask. Crowds of sensors that need not see each other cost a contact per pair.
    std::uint16_t layer = 1;
    std::uint16_t mask = 0xFFFF;
    // Layers met quietly: a pair that the masks leave out but that would meet with each side's
    // quiet mask added to its mask stays out of Box2D, and both sides hear only its exit, after
    // the other exits. For a sensor in a crowd that must notice anything leave it yet cares what
    // stays for a few layers only: Box2D would keep a contact for every neighbour of each one.
    std::uint16_t quietMask = 0;

    ~TriggerArea() override;

    void start() override;
    void onDestroy() override;
    // The body that carries this area: the nearest RigidBody2D up the tree, else a body of its
    // own. Null until the first physics step after start().
    b2Body* body() const;
    // Null while the area is inactive or too small to touch, and until its first physics step.
    b2Fixture* fixture() const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    physics::AreaSlot* slot_ = nullptr;
};

}  // namespace engine
