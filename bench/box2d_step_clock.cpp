#include "box2d_step_clock.h"

#include <box2d/b2_world.h>

#include <chrono>

namespace {
double spent = 0;
}  // namespace

// The linker sends every call of b2World::Step here (--wrap on its mangled name); the real one
// is reached under the __real_ prefix.
extern "C" void __real__ZN7b2World4StepEfii(b2World* world, float dt, int32 velocityIterations,
                                            int32 positionIterations);

extern "C" void __wrap__ZN7b2World4StepEfii(b2World* world, float dt, int32 velocityIterations,
                                            int32 positionIterations) {
    const auto begin = std::chrono::steady_clock::now();
    __real__ZN7b2World4StepEfii(world, dt, velocityIterations, positionIterations);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    spent += took.count();
}

namespace bench {

double box2dStepSeconds() {
    return spent;
}

void resetBox2dStepClock() {
    spent = 0;
}

}  // namespace bench
