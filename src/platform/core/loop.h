#pragma once
#include <functional>

namespace engine {

class Scene;

// The frame loop. One frame, in order:
//   1. the fixed steps the scaled clock owes, each a Scene::fixedStep (at most kMaxStepsPerFrame;
//      beyond that the time is dropped and logged; none at time scale 0)
//   2. the frame update (frame-clock housekeeping, never what the rules wait on)
//   3. a pending scene swap
//   4. Scene::prepareDraw(): the pending start() calls, so the frame can be drawn
// The caller then draws, interpolated by interpolation(); whoever changes the scene between
// frame() and drawing (an ad event, a tap) calls prepareDraw() again first.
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
    int runOwedSteps(Scene& scene, double realSeconds);

    double accumulator_ = 0;
};

}  // namespace engine
