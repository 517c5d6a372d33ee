// The time spent inside b2World::Step, measured by a link-time wrapper around it (see the bench
// block of CMakeLists.txt): the fair peer of a game step is the Box2D step inside that very step.
#pragma once
#include <benchmark/benchmark.h>

class b2World;

namespace bench {

// Seconds spent in b2World::Step since the last reset.
double box2dStepSeconds();
// Seconds spent in b2World::DestroyBody since the last reset (the same reset).
double box2dDestroySeconds();
void resetBox2dStepClock();

// Called with the world just before each b2World::Step, outside its clock (null: nobody). The
// worlds the watcher steps itself are neither watched nor clocked.
void watchBox2dSteps(void (*watcher)(b2World&, float dt, int velocityIterations,
                                     int positionIterations));

// Reports `box2d` seconds of Box2D steps inside `total` seconds of timed steps: "box2d_us" a
// step, "ratio" the whole over them.
inline void reportBox2d(benchmark::State& state, double total, double box2d) {
    state.counters["box2d_us"] = box2d / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = box2d > 0 ? total / box2d : 0;
}

// Runs the benchmark's iterations, each one call of `step` (which returns the seconds it timed),
// and reports the Box2D steps inside them. Returns the seconds of all the steps.
template <class Step>
double timeAgainstBox2d(benchmark::State& state, Step step) {
    double total = 0;
    resetBox2dStepClock();
    for (auto _ : state) {
        const double took = step();
        state.SetIterationTime(took);
        total += took;
    }
    reportBox2d(state, total, box2dStepSeconds());
    return total;
}

}  // namespace bench
