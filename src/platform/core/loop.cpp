/*
 * Turns wall time into fixed steps through an accumulator of scaled time: each frame adds what has
 * passed, whole steps are taken out, and the remainder carries over to the next frame and to
 * interpolation(). The current scene is read again after the swap, since the one that was stepped
 * may have been replaced.
 */
#include "platform/core/loop.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {

namespace {
// Slack for rounding, so a sum that falls a hair short of a step still counts as one.
constexpr double kEpsilon = 1e-7;

std::function<void()>& stepObserver() {
    static std::function<void()> observer;
    return observer;
}
}  // namespace

void Loop::setStepObserver(std::function<void()> observer) {
    stepObserver() = std::move(observer);
}

int Loop::frame(double realSeconds) {
    Time::realTime += realSeconds;
    ++Time::frameCount;
    Scene* scene = SceneManager::current();
    int steps = 0;
    if (scene) {
        steps = runOwedSteps(*scene, realSeconds);
        const double scale = Time::timeScale > 0 ? Time::timeScale : 0.0;
        scene->frameUpdate(static_cast<float>(realSeconds * scale));
    }
    // Time owed to the old scene must not run as steps of the new one.
    if (SceneManager::applyPendingLoad()) accumulator_ = 0;
    if (Scene* next = SceneManager::current()) next->prepareDraw();
    return steps;
}

int Loop::runOwedSteps(Scene& scene, double realSeconds) {
    const double scale = Time::timeScale > 0 ? Time::timeScale : 0.0;
    accumulator_ += realSeconds * scale;
    const double fixed = Time::fixedDeltaTime;
    int steps = 0;
    // A scene asked for stops stepping the old one at once, at any frame rate.
    while (accumulator_ + kEpsilon >= fixed && SceneManager::current() == &scene &&
           !SceneManager::loadPending()) {
        if (steps == kMaxStepsPerFrame) {
            Log::line("loop behind: dropped " + std::to_string(accumulator_) + " s");
            accumulator_ = 0;
            break;
        }
        accumulator_ -= fixed;
        if (stepObserver()) stepObserver()();
        ++Time::fixedStepCount;
        scene.fixedStep(Time::fixedDeltaTime);
        ++steps;
        // The step may itself have stopped the clock; dropping what is still owed makes the pause
        // hold at once.
        if (Time::timeScale <= 0) accumulator_ = 0;
    }
    // The slack can take out slightly more than was there.
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

float Loop::interpolation() const {
    return static_cast<float>(accumulator_ / Time::fixedDeltaTime);
}

}  // namespace engine
