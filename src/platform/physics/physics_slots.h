#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/physics/node_pose.h"

class b2Body;
class b2Fixture;

namespace engine {
class RigidBody2D;
class TriggerArea;
}  // namespace engine

namespace engine::physics {

// An area's shape in its body's frame (bodies never rotate), in world units.
struct AreaGeometry {
    Vec2 center;
    Vec2 extent;      // circle: radius in x; box: half width and half height
    float angle = 0;  // box only, radians
    bool operator==(const AreaGeometry&) const = default;
};

struct BodySlot;

// What the quiet pairs' test reads of an area, as they placed it: an area placed as it was the
// step before keeps, with another such, the answer their pair had then.
struct QuietPlace {
    float x = 0, y = 0;  // the body's position, first: what differs most often (bodies never turn)
    const b2Body* body = nullptr;
    const b2Fixture* fixture = nullptr;
    AreaGeometry geometry;
    bool judges = false;  // it judged its own pairs
    bool operator==(const QuietPlace&) const = default;
};

// The world's record of a registered TriggerArea. It outlives its area until the next step, so
// callbacks queued for it can notice (area == null) instead of dangling.
struct AreaSlot : Pooled {
    TriggerArea* area = nullptr;
    Node* node = nullptr;
    std::uint64_t sequence = 0;  // registration order: fixes the order of callbacks
    // Read from the area when it registered.
    bool circle = true;
    bool sensor = true;
    std::uint16_t layer = 1;
    std::uint16_t mask = 0xFFFF;
    std::uint16_t quietMask = 0;
    std::int32_t quietIndex = -1;  // in the quiet pairs' watchers, if it has a quiet mask
    std::uint64_t quietStamp = 0;  // marks the partners of the watcher being settled
    QuietPlace quietPlace;
    std::uint64_t quietPlaced = 0;  // the quiet pairs' judgement that last placed it
    bool quietMoved = true;         // not placed then as in the judgement before
    bool dropped = false;           // its pairs wait to be forgotten
    BodySlot* carrier = nullptr;    // null until the area is placed on a body
    b2Fixture* fixture = nullptr;   // null while inactive or too small to collide
    AreaGeometry built;
};

// A Box2D body: a RigidBody2D's, or the own body of an area with no RigidBody2D above it.
struct BodySlot : Pooled {
    RigidBody2D* rigidBody = nullptr;  // null for an area's own body
    Node* node = nullptr;
    b2Body* body = nullptr;  // null until created
    std::vector<AreaSlot*, PoolAllocator<AreaSlot*>> areas;
    Vec2 synced;    // the node's world position when the world last wrote or read it
    NodePose pose;  // the node's pose as this step found it before the world stepped
    Vec2 force;     // applied on the next step
    float builtMass = 0;
    bool massDirty = true;
};

}  // namespace engine::physics
