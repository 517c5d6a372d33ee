#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene.h"

namespace engine {

// The holds on a scene's game clock. Whatever stops the game (a panel, a pause, a taunt) holds
// the clock under its own reason and later lets go of that hold alone, so no holder needs to
// know what another did: time runs at the scene's scale only while nobody holds it. Holds are
// counted per reason. Every scene starts with a running clock; this is the only writer of
// Time::timeScale.
class ClockHolds : public SceneSystem {
public:
    ClockHolds();

    static ClockHolds& of(Scene& scene) { return scene.system<ClockHolds>(); }

    void hold(std::string_view reason);
    // Lets go of one hold of `reason`; letting go of a reason that holds nothing does nothing.
    void release(std::string_view reason);
    // Lets go of every hold of `reason` at once.
    void releaseAll(std::string_view reason);
    bool held() const { return !holds_.empty(); }
    bool heldBy(std::string_view reason) const;
    // The holders' reasons, one per hold, in the order they took it.
    const std::vector<std::string>& holders() const { return holds_; }

    // The scale time runs at while nobody holds the clock (a debugging console's `set`).
    void setScale(float scale);
    float scale() const { return scale_; }

private:
    void apply() const;

    std::vector<std::string> holds_;
    float scale_ = 1;
};

}  // namespace engine
