#pragma once
#include <functional>

namespace engine {

class Scene;

// The frame loop: runs the fixed steps the scaled clock owes (at most kMaxStepsPerFrame; beyond
// that the time is dropped and logged), then the frame update, then a pending scene swap.
class Loop {
public:
    static constexpr int kMaxStepsPerFrame = 5;

    // Advances the live scene by `realSeconds` of wall time. Returns the fixed steps run.
    int frame(double realSeconds);
    // Fraction (0..1) of a fixed step the clock is past the last step, for drawing interpolation.
    float interpolation() const;
    void reset() { accumulator_ = 0; }

    // Called just before every fixed step of every Loop (recordings sample their inputs there,
    // replays apply them); empty for none. One observer for the whole process.
    static void setStepObserver(std::function<void()> observer);

private:
    double accumulator_ = 0;
};

}  // namespace engine
