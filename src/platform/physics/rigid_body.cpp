/*
 * Ties bodies and trigger areas to their scene's PhysicsWorld and answers queries through slot_.
 * start() registers the component; onDestroy() and the destructor each unregister it if world_ is
 * set. Nothing here assigns world_ or slot_, so the accessors test each pointer before following
 * it.
 */
#include "platform/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "platform/core/scene.h"
#include "platform/core/state_hasher.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
PhysicsWorld* worldOf(const Component& c) {
    Scene* scene = c.node().scene();
    return scene ? &PhysicsWorld::of(*scene) : nullptr;
}
}  // namespace

RigidBody2D::~RigidBody2D() {
    if (world_) world_->remove(*this);
}

void RigidBody2D::start() {
    if (PhysicsWorld* world = worldOf(*this)) world->add(*this);
}

void RigidBody2D::onDestroy() {
    if (world_) world_->remove(*this);
}

void RigidBody2D::addForce(Vec2 force) {
    // Forces accumulate in the slot, or in pendingForce_ while there is none: (1, 0) then (2, 0)
    // leaves (3, 0) pending.
    Vec2& pending = slot_ ? slot_->force : pendingForce_;
    pending = pending + force;
}

Vec2 RigidBody2D::velocity() const {
    if (!slot_ || !slot_->body) return {};
    const b2Vec2 v = slot_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::addState(StateHasher& h) const {
    const Vec2 v = velocity();
    h.add(v.x);
    h.add(v.y);
}

b2Body* RigidBody2D::body() const {
    return slot_ ? slot_->body : nullptr;
}

TriggerArea::~TriggerArea() {
    if (world_) world_->remove(*this);
}

void TriggerArea::start() {
    if (PhysicsWorld* world = worldOf(*this)) world->add(*this);
}

void TriggerArea::onDestroy() {
    if (world_) world_->remove(*this);
}

b2Body* TriggerArea::body() const {
    // Goes through the carrier's slot, so areas sharing a carrier return the same body.
    return slot_ && slot_->carrier ? slot_->carrier->body : nullptr;
}

b2Fixture* TriggerArea::fixture() const {
    return slot_ ? slot_->fixture : nullptr;
}

}  // namespace engine
