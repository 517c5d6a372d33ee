#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/skeleton.h"
#include "platform/core/component.h"

namespace engine {

// Plays the named animations of one skeleton. play(name, 1) plays once, play(name, 0) loops for
// ever, play(name) uses the count stored with the animation. When the last repeat of a play ends
// the pose holds its final frame and every "complete" listener gets the animation's name (during
// the frame update, in the order they were added). Starting another animation cancels the
// current play without a "complete".
class AnimationPlayer : public Component {
public:
    static constexpr int kStoredRepeat = -1;
    using Listener = std::function<void(const std::string& animation)>;

    std::string skeleton;  // SkeletonLibrary name
    bool mirrored = false;  // horizontal mirroring of the drawn skeleton
    float timeScale = 1;

    void play(const std::string& animation, int repeat = kStoredRepeat);
    void addCompleteListener(Listener l);
    const std::string& current() const { return current_; }
    bool playing() const { return playing_; }
    float time() const { return time_; }
    bool has(const std::string& animation) const;

    void frameUpdate(float dt) override;
    // The pose to draw now.
    void pose(SkeletonPose& out) const;
    const SkeletonData* data() const;

private:
    std::string current_;
    int repeatsLeft_ = 0;  // 0 = endless
    float time_ = 0;
    bool playing_ = false;
    std::vector<Listener> listeners_;
};

}  // namespace engine
