#pragma once
#include "platform/core/node.h"
#include "platform/sdl/affine.h"

namespace engine::sdl {

// How `n` places its children in its parent's space. The drawing and the motion history compose
// the same map, so what is recorded is where the node is drawn.
inline Affine localAffine(const Node& n) {
    return Affine::trs(n.position.xy(), n.rotation, {n.scale.x, n.scale.y});
}

}  // namespace engine::sdl
