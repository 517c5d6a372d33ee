#include "box2d_step_clock.h"

#include <box2d/b2_world.h>

#include <chrono>

namespace {
double spent = 0;
double destroying = 0;
void (*watching)(b2World&, float, int, int) = nullptr;

template <class Call>
void timed(double& into, Call call) {
    const auto begin = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    into += took.count();
}
}  // namespace

// The linker sends every call of b2World::Step here (--wrap on its mangled name); the real one
// is reached under the __real_ prefix.
extern "C" void __real__ZN7b2World4StepEfii(b2World* world, float dt, int32 velocityIterations,
                                            int32 positionIterations);

extern "C" void __wrap__ZN7b2World4StepEfii(b2World* world, float dt, int32 velocityIterations,
                                            int32 positionIterations) {
    // A world the watcher steps is its own business: neither watched nor on the clock.
    static bool inWatcher = false;
    if (inWatcher)
        return __real__ZN7b2World4StepEfii(world, dt, velocityIterations, positionIterations);
    if (watching) {
        inWatcher = true;
        watching(*world, dt, velocityIterations, positionIterations);
        inWatcher = false;
    }
    timed(spent,
          [&] { __real__ZN7b2World4StepEfii(world, dt, velocityIterations, positionIterations); });
}

// b2World::DestroyBody likewise: a removed body's contacts and proxies are Box2D's own work.
extern "C" void __real__ZN7b2World11DestroyBodyEP6b2Body(b2World* world, b2Body* body);

extern "C" void __wrap__ZN7b2World11DestroyBodyEP6b2Body(b2World* world, b2Body* body) {
    timed(destroying, [&] { __real__ZN7b2World11DestroyBodyEP6b2Body(world, body); });
}

namespace bench {

double box2dStepSeconds() {
    return spent;
}

double box2dDestroySeconds() {
    return destroying;
}

void watchBox2dSteps(void (*watcher)(b2World&, float, int, int)) {
    watching = watcher;
}

void resetBox2dStepClock() {
    spent = 0;
    destroying = 0;
}

}  // namespace bench
