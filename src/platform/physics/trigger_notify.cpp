#include "platform/physics/trigger_notify.h"

#include "platform/core/node.h"
#include "platform/physics/physics_slots.h"

namespace engine::physics {

namespace {
// Live means not destroyed; a recipient must also be active.
bool reachable(const Node& node, bool mustBeActive) {
    return !node.destroyedInHierarchy() && (!mustBeActive || node.activeInHierarchy());
}
}  // namespace

void notifyArea(const AreaSlot& to, const AreaSlot& other, TriggerHook hook, std::uint8_t listens) {
    // By index: components that keep the empty hook are passed over, as is a node with none that
    // listens.
    for (std::size_t i = 0;; ++i) {
        if (!to.area || !other.area) return;
        const Node& node = *to.node;
        if (i >= node.components().size() || !(node.componentHooks() & listens)) return;
        if (!(node.hooksOf(i) & listens)) continue;
        Component& c = *node.components()[i];
        if (!reachable(node, true) || !reachable(*other.node, false)) return;
        (c.*hook)(*other.area);
    }
}

}  // namespace engine::physics
