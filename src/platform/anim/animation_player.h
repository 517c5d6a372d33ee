#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/skeleton.h"
#include "platform/core/component.h"

namespace engine {

// Plays the named animations of one skeleton. play(name, 1) plays once, play(name, 0) loops for
// ever, play(name) uses the count stored with the animation. Time advances in the fixed step's
// animate phase, in scaled game time, so a play lasts the same steps at any frame rate and stands
// still at time scale 0. When the last repeat of a play ends the pose holds its final frame and
// every "complete" listener gets the animation's name (in that phase, in the order they were
// added). Starting another animation (or the same one
// again) cancels the current play without a "complete" and starts from time 0. A listener may
// start another animation or destroy the node; the other listeners still hear of the completion.
// An unknown skeleton or animation is logged once per player and name, and nothing plays.
class AnimationPlayer : public Component {
public:
    static constexpr int kStoredRepeat = -1;  // any negative count means the stored one
    using Listener = std::function<void(const std::string& animation)>;

    std::string skeleton;   // SkeletonLibrary name
    bool mirrored = false;  // horizontal mirroring of the drawn skeleton
    float timeScale = 1;    // multiplies the fixed step's time
    float whiten = 0;       // drawn that much of the way to white (0..1): a hit's flash
    // Drawing only, unseen by the play: while `shownPose` names one of the skeleton's animations
    // the figure is drawn in it at `shownTime` seconds (held at its end) instead of its own play.
    std::string shownPose;
    float shownTime = 0;

    void play(const std::string& animation, int repeat = kStoredRepeat);
    void addCompleteListener(Listener l);
    const std::string& current() const { return current_; }
    bool playing() const { return playing_; }
    float time() const { return time_; }
    bool has(const std::string& animation) const;

    ~AnimationPlayer() override;

    void animate(float dt) override;
    // The pose `stepProgress` (0..1) of the way from the last fixed step's time to the current
    // one, for drawing between steps, through a loop's wrap too; the current pose when a play
    // began since the step before, or when the step was not the last one the loop ran.
    void pose(SkeletonPose& out, float stepProgress = 1) const;
    const SkeletonData* data() const;

private:
    const AnimationData* animation() const;
    // Looks the skeleton and the current animation up again when the library or `skeleton`
    // changed since the last look-up.
    void resolve() const;
    void lookUp() const;
    void reportMissing(const std::string& animation);
    void complete(float duration);
    float drawnTime(float stepProgress) const;

    std::string current_;
    int repeatsLeft_ = 0;  // 0 = endless
    float time_ = 0;
    bool playing_ = false;
    // How far time_ moved in the step numbered lagStep_, when that was one stretch of one play.
    float lag_ = 0;
    std::int64_t lagStep_ = -1;
    bool freshPlay_ = false;  // play() called since the last step
    std::vector<Listener, PoolAllocator<Listener>> listeners_;
    std::vector<std::string> reported_;  // missing names already logged
    // Cleared when the player is deleted, so a listener that deletes it ends the notification.
    std::shared_ptr<bool> alive_ = std::allocate_shared<bool>(PoolAllocator<bool>{}, true);
    // The last look-up, at library version resolvedAt_ for skeleton name resolvedSkeleton_.
    mutable const SkeletonData* data_ = nullptr;
    mutable const AnimationData* animation_ = nullptr;
    mutable std::uint64_t resolvedAt_ = 0;
    mutable std::string resolvedSkeleton_;
};

}  // namespace engine
