#pragma once
#include "platform/core/math.h"
#include "platform/core/node.h"

namespace engine::physics {

// A node's world transform in the plane, from one walk up the tree (no allocation). The
// translation is computed exactly as parentToWorld() computes points, so a position written back
// through it reads back bit for bit.
struct NodePose {
    // World linear part: x' = xx * x + xy * y, y' = yx * x + yy * y.
    float xx = 1, xy = 0, yx = 0, yy = 1;
    Vec2 origin;
    Vec2 scale{1, 1};    // product of the local scales, as Node::worldScale()
    float rotation = 0;  // sum of the local rotations, degrees
    bool active = true;  // active with all its parents

    Vec2 applyLinear(Vec2 v) const { return {xx * v.x + xy * v.y, yx * v.x + yy * v.y}; }
    Vec2 apply(Vec2 p) const { return applyLinear(p) + origin; }
    // The point whose image is `world`; false when the transform collapses (a zero scale).
    bool unapply(Vec2 world, Vec2& local) const;
};

NodePose poseOf(const Node& node);

// poseOf(node) for a node at or below `carrier`, whose pose is `carrierPose`: the carrier's own
// pose, or, for a child at the carrier's origin unturned and unscaled, the carrier's with the
// child's active flag joined in (the identity level it adds is exact: bit for bit what poseOf
// gives, without walking up again). Any other node is walked in full.
NodePose poseUnder(const Node& node, const Node& carrier, const NodePose& carrierPose);

// The world point of `local`, a point in the space of `parent`.
Vec2 parentToWorld(const Node& parent, Vec2 local);

}  // namespace engine::physics
