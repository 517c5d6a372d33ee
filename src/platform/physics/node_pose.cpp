#include "platform/physics/node_pose.h"

#include <numbers>

namespace engine::physics {

namespace {

// Far beyond any arena: Box2D's broad phase would lose all precision past it.
constexpr float kWorldLimit = 1e7f;

struct Turn {
    float c = 1, s = 0;
};

Turn turnOf(const Node& n) {
    if (n.rotation == 0) return {};
    const float r = n.rotation * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r), std::sin(r)};
}

// One level of the tree: scale, then rotate, then translate.
Vec2 applyLocal(const Node& n, Turn t, Vec2 p) {
    const float x = p.x * n.scale.x, y = p.y * n.scale.y;
    return {n.position.x + x * t.c - y * t.s, n.position.y + x * t.s + y * t.c};
}

void prependLevel(NodePose& pose, const Node& n, Turn t) {
    // Linear part of this level: rotation times scale.
    const float xx = t.c * n.scale.x, xy = -t.s * n.scale.y;
    const float yx = t.s * n.scale.x, yy = t.c * n.scale.y;
    const NodePose in = pose;
    pose.xx = xx * in.xx + xy * in.yx;
    pose.xy = xx * in.xy + xy * in.yy;
    pose.yx = yx * in.xx + yy * in.yx;
    pose.yy = yx * in.xy + yy * in.yy;
    pose.origin = applyLocal(n, t, in.origin);
    pose.scale = {in.scale.x * n.scale.x, in.scale.y * n.scale.y};
    pose.rotation += n.rotation;
    pose.active = in.active && n.activeSelf();
}

bool withinWorld(const NodePose& p) {
    for (float v : {p.xx, p.xy, p.yx, p.yy, p.origin.x, p.origin.y})
        if (!(std::abs(v) <= kWorldLimit)) return false;  // also false for NaN
    return true;
}

}  // namespace

bool NodePose::unapply(Vec2 world, Vec2& local) const {
    const float det = xx * yy - xy * yx;
    if (!(std::abs(det) > 0) || !std::isfinite(det)) return false;
    const Vec2 d = world - origin;
    local = {(yy * d.x - xy * d.y) / det, (xx * d.y - yx * d.x) / det};
    return true;
}

NodePose poseOf(const Node& node) {
    NodePose pose;
    for (const Node* n = &node; n; n = n->parent()) prependLevel(pose, *n, turnOf(*n));
    // A node placed out of all reason (a script's absurd transform) leaves the physics world
    // rather than hand Box2D a value it cannot take.
    if (!withinWorld(pose)) {
        pose.active = false;
        pose.origin = {};
    }
    return pose;
}

NodePose poseUnder(const Node& node, const Node& carrier, const NodePose& carrierPose) {
    if (&node == &carrier) return carrierPose;
    const bool identity = node.position.x == 0 && node.position.y == 0 && node.scale.x == 1 &&
                          node.scale.y == 1 && node.rotation == 0;
    if (node.parent() != &carrier || !identity) return poseOf(node);
    NodePose pose = carrierPose;
    pose.active = pose.active && node.activeSelf();
    return pose;
}

Vec2 parentToWorld(const Node& parent, Vec2 local) {
    Vec2 p = local;
    for (const Node* n = &parent; n; n = n->parent()) p = applyLocal(*n, turnOf(*n), p);
    return p;
}

}  // namespace engine::physics
