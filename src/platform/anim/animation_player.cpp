/*
 * Steps a named skeleton animation through time, counts its repeats and tells listeners when it
 * ends. play() starts at time 0, animate() advances by one step, and pose() evaluates the bones
 * for drawing at a point between the last two steps. The skeleton and animation pointers are
 * cached and looked up again when the library's version or the skeleton name changes, so code
 * reaches them through data() and animation().
 */
#include "platform/anim/animation_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

namespace engine {

namespace {
// Step times add up in float; a play this close to its end has reached it.
constexpr double kEndTolerance = 1e-5;
}  // namespace

AnimationPlayer::~AnimationPlayer() {
    *alive_ = false;
}

const SkeletonData* AnimationPlayer::data() const {
    resolve();
    return data_;
}

void AnimationPlayer::resolve() const {
    if (resolvedAt_ != SkeletonLibrary::version() || resolvedSkeleton_ != skeleton) lookUp();
}

void AnimationPlayer::lookUp() const {
    data_ = SkeletonLibrary::get(skeleton);
    animation_ = nullptr;
    if (data_) {
        auto it = data_->animations.find(current_);
        if (it != data_->animations.end()) animation_ = &it->second;
    }
    resolvedAt_ = SkeletonLibrary::version();
    resolvedSkeleton_ = skeleton;
}

bool AnimationPlayer::has(const std::string& animation) const {
    const SkeletonData* d = data();
    return d && d->animations.count(animation) > 0;
}

const AnimationData* AnimationPlayer::animation() const {
    resolve();
    return animation_;
}

void AnimationPlayer::reportMissing(const std::string& animation) {
    const std::string what =
        data() ? "animation \"" + animation + "\" of skeleton \"" + skeleton + "\""
               : "skeleton \"" + skeleton + "\"";
    // Each missing name is logged once per player, however often it is played.
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    Log::line("animation player on " + node().path() + ": no " + what + "; nothing plays");
}

void AnimationPlayer::play(const std::string& animationName, int repeat) {
    current_ = animationName;
    time_ = 0;
    lag_ = 0;
    freshPlay_ = true;
    // Called directly because resolve() does not notice a change of current_.
    lookUp();
    const AnimationData* anim = animation_;
    playing_ = anim != nullptr;
    if (!anim) {
        current_.clear();
        lookUp();
        reportMissing(animationName);
        return;
    }
    // A negative `repeat` takes the animation's own count. If the result is 0 or less, the play
    // loops without completing.
    repeatsLeft_ = repeat < 0 ? anim->repeat : repeat;
}

void AnimationPlayer::addCompleteListener(Listener l) {
    listeners_.push_back(std::move(l));
}

void AnimationPlayer::animate(float dt) {
    lag_ = 0;
    lagStep_ = Time::fixedStepCount;
    // The first step after play() leaves lag_ at 0, so the drawing does not ease in from before
    // the start.
    const bool fresh = std::exchange(freshPlay_, false);
    if (!playing_) return;
    const AnimationData* anim = animation();
    if (!anim) {  // the library was cleared under a running play
        playing_ = false;
        return;
    }
    const float before = time_;
    const float step = dt * timeScale;
    // Time only moves forward: a zero, negative or non-finite step leaves it where it is.
    if (std::isfinite(step) && step > 0) time_ += step;
    const double duration = anim->duration;
    // An animation without length completes on its first step, whatever its repeat count, which
    // also keeps the division below from dividing by zero.
    if (duration <= 0) return complete(0);
    const double laps = std::floor((time_ + kEndTolerance) / duration);
    if (laps < 1) {
        if (!fresh) lag_ = time_ - before;
        return;
    }
    if (repeatsLeft_ > 0 && laps >= repeatsLeft_) {
        complete(anim->duration);
        // Unless a listener started another play, the drawing may ease into the final frame.
        if (!fresh && !freshPlay_) lag_ = time_ - before;
        return;
    }
    // laps is below repeatsLeft_ here, so the cast fits an int and at least one repeat remains.
    // With a duration of 1, 3 repeats left and time 2.25, 2 laps are done, 1 repeat is left and
    // time becomes 0.25.
    if (repeatsLeft_ > 0) repeatsLeft_ -= static_cast<int>(laps);
    const double rest = time_ - laps * duration;
    // The tolerance can count a lap slightly early, which makes the rest a little below zero; the
    // clamp brings it back to 0.
    time_ = std::isfinite(rest) ? static_cast<float>(std::clamp(rest, 0.0, duration)) : 0.0f;
    // One wrap inside the step can still be drawn through; more cannot.
    if (!fresh && laps == 1 && step < duration) lag_ = step;
}

void AnimationPlayer::complete(float duration) {
    time_ = duration;
    // Cleared before the listeners run, so a play() started by one of them stays in force.
    playing_ = false;
    // Copied because a listener that calls play() changes current_. The count is fixed as well, so
    // listeners added during the calls wait for the next completion.
    const std::string finished = current_;
    const std::shared_ptr<bool> alive = alive_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && *alive; ++i) {
        // A copy: the listener may add listeners, which moves the stored ones.
        const Listener listener = listeners_[i];
        listener(finished);
    }
}

float AnimationPlayer::drawnTime(float stepProgress) const {
    // A lag from an earlier fixed step is stale, as when animate() was not called in this one, and
    // the plain time is drawn.
    if (lag_ <= 0 || lagStep_ != Time::fixedStepCount) return time_;
    // With time 0.5, lag 0.1 and progress 0.25 this draws 0.425. After a wrap from 0.95 to 0.05 in
    // a lap of 1, progress 0 gives -0.05, which becomes 0.95 below.
    const float t = time_ - (1 - std::clamp(stepProgress, 0.0f, 1.0f)) * lag_;
    if (t >= 0) return t;
    const AnimationData* anim = animation();
    return anim ? t + anim->duration : time_;  // the step wrapped: draw the end of the last lap
}

void AnimationPlayer::pose(SkeletonPose& out, float stepProgress) const {
    const SkeletonData* d = data();
    if (!d) {
        out.bones.clear();
        out.partAlpha.clear();
        return;
    }
    // A set shownPose overrides the running play, held at shownTime but no later than its end. A
    // name the skeleton lacks falls through to the play.
    if (!shownPose.empty())
        if (auto shown = d->animations.find(shownPose); shown != d->animations.end()) {
            evaluatePose(*d, &shown->second, std::min(shownTime, shown->second.duration), out);
            return;
        }
    evaluatePose(*d, animation(), drawnTime(stepProgress), out);
}

}  // namespace engine
