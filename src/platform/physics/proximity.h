#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class ProximityArea;
class RigidBody2D;
}  // namespace engine

namespace engine::physics {

// The world's proximity areas in registration order: judged right before Box2D steps, told in
// the trigger phase (see ProximityArea).
class Proximity {
public:
    Proximity();
    ~Proximity();
    Proximity(const Proximity&) = delete;
    Proximity& operator=(const Proximity&) = delete;

    void add(ProximityArea& area);
    void remove(ProximityArea& area);

    // Bodies and fixtures must be in place for the coming step.
    void judge();
    // Enter for every area that began overlapping, stay for every area overlapping, exit for
    // every area that stopped; callbacks may destroy or spawn nodes.
    void deliver();

private:
    using Hook = void (Component::*)(TriggerArea&);
    enum class Change { Began, Holds, Ended };
    static bool overlaps(ProximityArea& area, const TriggerArea& target);
    static const RigidBody2D* carrierOf(ProximityArea& area);
    static bool shows(const ProximityArea& area, Change change);
    void notifyAll(Change change, Hook hook, std::uint8_t listens);
    static void notify(const ProximityArea& area, Hook hook, std::uint8_t listens);

    // A removed area leaves a null, swept by the next judge(): a crowd dying in one step costs
    // one pass.
    std::vector<ProximityArea*> areas_;
};

}  // namespace engine::physics
