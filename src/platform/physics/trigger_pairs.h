#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/trigger_notify.h"

namespace engine::physics {

// The overlapping pairs of areas, fed by Box2D's begin / end contact events and turned into
// enter / stay / exit callbacks once per step. Pairs stay sorted by the areas' registration order,
// so the callbacks come in the same order on every run. Pairs new in a step and the pairs of
// dropped areas are settled in one pass each, so a crowd that arrives or leaves at once costs
// linear time, not a shift of the whole list per pair.
class TriggerPairs {
public:
    TriggerPairs();

    void begin(AreaSlot& x, AreaSlot& y);
    void end(AreaSlot& x, AreaSlot& y);
    // Forgets every pair of `area` without callbacks, at the next purge(); until then its contacts
    // are ignored.
    void drop(AreaSlot& area);
    // Forgets the pairs of the areas dropped since the last purge. Call before the world steps,
    // while the dropped slots are still in memory.
    void purge();

    // Settles the step's begins and ends, then calls the components of both sides: enter, stay,
    // exit. Callbacks may destroy or spawn nodes.
    void deliver();
    std::size_t size() const { return pairs_.size(); }

private:
    struct Pair {
        AreaSlot* low = nullptr;
        AreaSlot* high = nullptr;
        int contacts = 0;
        bool wasTouching = false;
        // The areas' registration numbers, kept here: sorting and finding never read the slots.
        std::uint64_t lowSequence = 0;
        std::uint64_t highSequence = 0;
    };
    struct Side {
        AreaSlot* low;
        AreaSlot* high;
    };
    static bool byKey(const Pair& a, const Pair& b);
    // Both areas still there and neither node destroyed: only such a pair can reach a callback.
    static bool heard(const Pair& p);
    // The known pair of `low` and `high`, or end().
    std::vector<Pair>::iterator find(const AreaSlot& low, const AreaSlot& high);
    // Counts a contact that began (+1) or ended (-1) between `x` and `y`.
    void count(AreaSlot& x, AreaSlot& y, int delta);
    // Folds the step's unknown pairs into the sorted list.
    void mergeFresh();
    void settle();
    static void notifyBoth(const std::vector<Side>& sides, TriggerHook hook, std::uint8_t listens);

    std::vector<Pair> pairs_;
    // Contacts of pairs not in pairs_ yet, in event order; summed per pair by mergeFresh().
    std::vector<Pair> fresh_, merged_;
    std::vector<AreaSlot*> dropped_;
    std::vector<Side> enters_, stays_, exits_;
};

}  // namespace engine::physics
