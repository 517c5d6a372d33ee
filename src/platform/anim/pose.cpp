/*
 * Turns skeleton data, an optional animation and a time into skeleton-space bone transforms and
 * part alphas. evaluatePose takes each bone's local transform from its key list or its setup,
 * makes a frame of it and composes that with the parent's finished frame in `out.bones`, so bones
 * are visited in index order. Part alphas go through the same sampling; the overloads of valueOf
 * and between choose what is read from a key. Nothing is kept between calls but the storage of the
 * caller's pose.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/skeleton.h"

namespace engine {

namespace {

float lerp(float a, float b, float f) {
    return a + (b - a) * f;
}

BonePose lerp(const BonePose& a, const BonePose& b, float f) {
    return {{lerp(a.position.x, b.position.x, f), lerp(a.position.y, b.position.y, f)},
            lerp(a.rotation, b.rotation, f),
            {lerp(a.scale.x, b.scale.x, f), lerp(a.scale.y, b.scale.y, f)}};
}

BonePose valueOf(const BoneKey& k) {
    return k.pose;
}
float valueOf(const PartKey& k) {
    return k.alpha;
}
BonePose between(const BoneKey& a, const BoneKey& b, float f) {
    return lerp(a.pose, b.pose, f);
}
float between(const PartKey& a, const PartKey& b, float f) {
    return lerp(a.alpha, b.alpha, f);
}

// The value of a key list at `time`: linear between keys, the end keys' values outside them.
template <class Key>
auto sample(const std::vector<Key>& keys, float time) {
    // Needs a list that is not empty. With both ends handled here, the search below lands on a key
    // that has another before it.
    if (time <= keys.front().t) return valueOf(keys.front());
    if (time >= keys.back().t) return valueOf(keys.back());
    // Takes the first key later than `time`, so b.t is above a.t and the division is not by zero
    // even where keys share a time. With keys at 0, 0.5, 0.5 and 1, time 0.5 gives the second 0.5
    // key as `a` and a fraction of 0: the jump has already happened.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& k) { return t < k.t; });
    const Key& a = *(after - 1);
    const Key& b = *after;
    return between(a, b, (time - a.t) / (b.t - a.t));
}

SkeletonPose::Bone localBone(const BonePose& p) {
    const float r = p.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    SkeletonPose::Bone b;
    b.origin = p.position;
    b.rotation = p.rotation;
    b.scale = p.scale;
    // Scale comes before rotation: at 90 degrees with scale (2, 1), unit x lands on (0, 2) and
    // unit y on (-1, 0).
    b.axisX = {c * p.scale.x, s * p.scale.x};
    b.axisY = {-s * p.scale.y, c * p.scale.y};
    return b;
}

Vec2 linear(const SkeletonPose::Bone& b, Vec2 v) {
    return b.axisX * v.x + b.axisY * v.y;
}

SkeletonPose::Bone compose(const SkeletonPose::Bone& parent, const SkeletonPose::Bone& local) {
    SkeletonPose::Bone b;
    b.origin = parent.apply(local.origin);
    b.rotation = parent.rotation + local.rotation;
    b.scale = {parent.scale.x * local.scale.x, parent.scale.y * local.scale.y};
    // Axes are directions, so they skip the parent's origin, which apply() adds to the local
    // origin above.
    b.axisX = linear(parent, local.axisX);
    b.axisY = linear(parent, local.axisY);
    return b;
}

template <class Key>
const std::vector<Key>* channel(const std::map<int, std::vector<Key>>* channels, std::size_t i) {
    if (!channels) return nullptr;
    auto it = channels->find(static_cast<int>(i));
    // An empty list counts as no channel, because sample() reads its front and back.
    return it == channels->end() || it->second.empty() ? nullptr : &it->second;
}

}  // namespace

Vec2 SkeletonPose::Bone::apply(Vec2 local) const {
    return origin + linear(*this, local);
}

void evaluatePose(const SkeletonData& data, const AnimationData* anim, float time,
                  SkeletonPose& out) {
    out.bones.resize(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const BoneData& bone = data.bones[i];
        const auto* keys = channel(anim ? &anim->bones : nullptr, i);
        const SkeletonPose::Bone local = localBone(keys ? sample(*keys, time) : bone.setup);
        // Parents come first; data built in code that breaks that rule is treated as a root.
        const bool hasParent = bone.parent >= 0 && static_cast<std::size_t>(bone.parent) < i;
        out.bones[i] =
            hasParent ? compose(out.bones[static_cast<std::size_t>(bone.parent)], local) : local;
    }
    out.partAlpha.resize(data.parts.size());
    for (std::size_t i = 0; i < data.parts.size(); ++i) {
        const auto* keys = channel(anim ? &anim->parts : nullptr, i);
        out.partAlpha[i] = keys ? sample(*keys, time) : data.parts[i].alpha;
    }
}

}  // namespace engine
