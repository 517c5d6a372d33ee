#include "platform/anim/animation_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/node.h"

namespace engine {

namespace {
// Frame times add up in float; a play this close to its end has reached it.
constexpr double kEndTolerance = 1e-5;
}  // namespace

AnimationPlayer::~AnimationPlayer() {
    *alive_ = false;
}

const SkeletonData* AnimationPlayer::data() const {
    return SkeletonLibrary::get(skeleton);
}

bool AnimationPlayer::has(const std::string& animation) const {
    const SkeletonData* d = data();
    return d && d->animations.count(animation) > 0;
}

const AnimationData* AnimationPlayer::animation() const {
    const SkeletonData* d = data();
    if (!d) return nullptr;
    auto it = d->animations.find(current_);
    return it == d->animations.end() ? nullptr : &it->second;
}

void AnimationPlayer::reportMissing(const std::string& animation) {
    const std::string what =
        data() ? "animation \"" + animation + "\" of skeleton \"" + skeleton + "\""
               : "skeleton \"" + skeleton + "\"";
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    Log::line("animation player on " + node().path() + ": no " + what + "; nothing plays");
}

void AnimationPlayer::play(const std::string& animationName, int repeat) {
    current_ = animationName;
    time_ = 0;
    const AnimationData* anim = animation();
    playing_ = anim != nullptr;
    if (!anim) {
        current_.clear();
        reportMissing(animationName);
        return;
    }
    repeatsLeft_ = repeat < 0 ? anim->repeat : repeat;
}

void AnimationPlayer::addCompleteListener(Listener l) {
    listeners_.push_back(std::move(l));
}

void AnimationPlayer::frameUpdate(float dt) {
    if (!playing_) return;
    const AnimationData* anim = animation();
    if (!anim) {  // the library was cleared under a running play
        playing_ = false;
        return;
    }
    const float step = dt * timeScale;
    if (std::isfinite(step) && step > 0) time_ += step;
    const double duration = anim->duration;
    if (duration <= 0) return complete(0);
    const double laps = std::floor((time_ + kEndTolerance) / duration);
    if (laps < 1) return;
    if (repeatsLeft_ > 0 && laps >= repeatsLeft_) return complete(anim->duration);
    if (repeatsLeft_ > 0) repeatsLeft_ -= static_cast<int>(laps);
    const double rest = time_ - laps * duration;
    time_ = std::isfinite(rest) ? static_cast<float>(std::clamp(rest, 0.0, duration)) : 0.0f;
}

void AnimationPlayer::complete(float duration) {
    time_ = duration;
    playing_ = false;
    const std::string finished = current_;
    const std::shared_ptr<bool> alive = alive_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && *alive; ++i) {
        // A copy: the listener may add listeners, which moves the stored ones.
        const Listener listener = listeners_[i];
        listener(finished);
    }
}

void AnimationPlayer::pose(SkeletonPose& out) const {
    const SkeletonData* d = data();
    if (!d) {
        out.bones.clear();
        out.partAlpha.clear();
        return;
    }
    evaluatePose(*d, animation(), time_, out);
}

}  // namespace engine
