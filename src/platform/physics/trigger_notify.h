#pragma once
#include <cstdint>

#include "platform/core/component.h"

namespace engine::physics {

struct AreaSlot;

using TriggerHook = void (Component::*)(TriggerArea&);

// Calls `hook` on the components of `to`'s node that listen (`listens`), with `other`'s area.
// Re-checked before every call, as a callback may add components or destroy nodes: nothing once
// either area is gone, the recipient destroyed or inactive, or the other side destroyed.
void notifyArea(const AreaSlot& to, const AreaSlot& other, TriggerHook hook, std::uint8_t listens);

}  // namespace engine::physics
