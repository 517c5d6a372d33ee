#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/skeleton.h"
#include "platform/core/component.h"

namespace engine {

// Plays the named animations of one skeleton. play(name, 1) plays once, play(name, 0) loops for
// ever, play(name) uses the count stored with the animation. When the last repeat of a play ends
// the pose holds its final frame and every "complete" listener gets the animation's name (during
// the frame update, in the order they were added). Starting another animation (or the same one
// again) cancels the current play without a "complete" and starts from time 0. A listener may
// start another animation or destroy the node; the other listeners still hear of the completion.
// An unknown skeleton or animation is logged once per player and name, and nothing plays.
class AnimationPlayer : public Component {
public:
    static constexpr int kStoredRepeat = -1;  // any negative count means the stored one
    using Listener = std::function<void(const std::string& animation)>;

    std::string skeleton;   // SkeletonLibrary name
    bool mirrored = false;  // horizontal mirroring of the drawn skeleton
    float timeScale = 1;    // multiplies the scene's scaled frame time

    void play(const std::string& animation, int repeat = kStoredRepeat);
    void addCompleteListener(Listener l);
    const std::string& current() const { return current_; }
    bool playing() const { return playing_; }
    float time() const { return time_; }
    bool has(const std::string& animation) const;

    ~AnimationPlayer() override;

    void frameUpdate(float dt) override;
    // The pose to draw now.
    void pose(SkeletonPose& out) const;
    const SkeletonData* data() const;

private:
    const AnimationData* animation() const;
    void reportMissing(const std::string& animation);
    void complete(float duration);

    std::string current_;
    int repeatsLeft_ = 0;  // 0 = endless
    float time_ = 0;
    bool playing_ = false;
    std::vector<Listener> listeners_;
    std::vector<std::string> reported_;  // missing names already logged
    // Cleared when the player is deleted, so a listener that deletes it ends the notification.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
