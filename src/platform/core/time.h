#pragma once
#include <cstdint>

namespace engine {

// Process-wide game clock. Game logic reads fixedDeltaTime on its fixed steps; pausing is done
// only through timeScale (0 runs no fixed step and freezes scaled animations and tweens).
struct Time {
    static constexpr float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline int targetFrameRate = 60;
    static inline std::int64_t frameCount = 0;
    static inline std::int64_t fixedStepCount = 0;
    // Seconds of unscaled frame time since start; sound and input use it.
    static inline double realTime = 0;
    static void reset();
};

}  // namespace engine
