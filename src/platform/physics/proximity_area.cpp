/*
 * Lists an area with its scene's proximity judge from start() until onDestroy() or destruction; a
 * non-null world_ means it is listed.
 */
#include "platform/physics/proximity_area.h"

#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/proximity.h"

namespace engine {

ProximityArea::~ProximityArea() {
    if (world_) world_->proximity().remove(*this);
}

void ProximityArea::start() {
    Scene* scene = node().scene();
    if (!scene || world_) return;
    world_ = &PhysicsWorld::of(*scene);
    world_->proximity().add(*this);
}

void ProximityArea::onDestroy() {
    if (!world_) return;
    world_->proximity().remove(*this);
    // Keeps the destructor from removing again through a stale index_, which may by then be
    // another area's.
    world_ = nullptr;
}

}  // namespace engine
