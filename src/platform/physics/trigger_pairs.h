#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/physics_slots.h"

namespace engine::physics {

// The overlapping pairs of areas, fed by Box2D's begin / end contact events and turned into
// enter / stay / exit callbacks once per step. Pairs stay sorted by the areas' registration order,
// so the callbacks come in the same order on every run.
class TriggerPairs {
public:
    TriggerPairs();

    void begin(AreaSlot& x, AreaSlot& y);
    void end(AreaSlot& x, AreaSlot& y);
    // Forgets every pair of `area` without callbacks.
    void drop(const AreaSlot& area);

    // Settles the step's begins and ends, then calls the components of both sides: enter, stay,
    // exit. Callbacks may destroy or spawn nodes.
    void deliver();
    std::size_t size() const { return pairs_.size(); }

private:
    struct Pair {
        AreaSlot* low;
        AreaSlot* high;
        int contacts = 0;
        bool wasTouching = false;
    };
    struct Side {
        AreaSlot* low;
        AreaSlot* high;
    };
    using Hook = void (Component::*)(TriggerArea&);

    std::vector<Pair>::iterator find(const AreaSlot& low, const AreaSlot& high);
    void settle();
    static void notifyBoth(const std::vector<Side>& sides, Hook hook);
    static void notify(const AreaSlot& to, const AreaSlot& other, Hook hook);

    std::vector<Pair> pairs_;
    std::vector<Side> enters_, stays_, exits_;
};

}  // namespace engine::physics
