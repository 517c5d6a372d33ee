#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace engine {

// A dynamic 2D body (gravity off) on its node. Its trigger areas are the TriggerArea components of
// the node and of descendants that have no body of their own. Node transforms written by code
// move the body (teleport); after each physics step the body writes its position back.
class RigidBody2D : public Component {
public:
    float mass = 1.0f;
    float linearDrag = 0.0f;  // linear damping, 1/s
    bool fixedRotation = true;

    // A continuous force over the next physics step: delta v = force / mass * dt.
    void addForce(Vec2 force);
    Vec2 velocity() const;

    void onDestroy() override;
    b2Body* body() const { return body_; }

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    Vec2 pendingForce_;
    Vec3 syncedPosition_;
};

// A circle or box area reporting enter / stay / exit against other areas; at least one side of a
// pair must be a sensor (the default). Sizes are at scale 1 and follow the node's world scale.
// Callbacks go to every component on the area's node; `other.node().tag` tells what was touched.
class TriggerArea : public Component {
public:
    enum class Shape { Circle, Box };
    Shape shape = Shape::Circle;
    float radius = 0.5f;
    Vec2 size{1, 1};
    Vec2 offset;
    bool sensor = true;

    void onDestroy() override;
    // The body that carries this area: the nearest RigidBody2D up the tree, else a body of its own.
    b2Body* body() const { return body_; }

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    void* fixture_ = nullptr;
    Vec2 builtScale_{0, 0};
    Vec3 syncedPosition_;
};

}  // namespace engine
