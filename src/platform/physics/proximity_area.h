#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/component_ref.h"
#include "platform/core/math.h"

namespace engine {

class PhysicsWorld;
class RigidBody2D;
class TriggerArea;
namespace physics {
class Proximity;
}  // namespace physics

// A sensor circle that meets one chosen area and nothing else. It stays out of Box2D's broad
// phase, where a crowd of wide sensors would cost a candidate pair for every area inside each of
// them on every step, and reports as a sensor circle on the same body would: the overlap is
// judged when Box2D judges its contacts (bodies placed, before they move) by Box2D's own test,
// the circle on the nearest RigidBody2D up the tree; enter / stay / exit reach every component of
// its node in the trigger phase, just before the trigger areas' callbacks, and are skipped as
// theirs are (a destroyed or inactive recipient, a destroyed target). A target that goes away is
// forgotten without an exit. Radius and offset are at scale 1 and follow the node's world scale.
// Registers in start(), like TriggerArea.
class ProximityArea : public Component {
public:
    float radius = 0.5f;
    Vec2 offset;
    ComponentRef<TriggerArea> target;

    ~ProximityArea() override;

    void start() override;
    void onDestroy() override;

private:
    friend class physics::Proximity;
    PhysicsWorld* world_ = nullptr;
    std::size_t index_ = 0;  // in the world's list
    bool judged_ = false;    // overlapping when this step's Box2D step began
    bool reported_ = false;  // what the last delivery told
    // The nearest RigidBody2D up the tree, looked for again when the tree changes shape.
    const RigidBody2D* carrier_ = nullptr;
    std::uint64_t carrierAt_ = 0;
};

}  // namespace engine
