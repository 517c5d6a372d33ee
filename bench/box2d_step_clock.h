// The time spent inside b2World::Step, measured by a link-time wrapper around it (see the bench
// block of CMakeLists.txt): the fair peer of a game step is the Box2D step inside that very step.
#pragma once

namespace bench {

// Seconds spent in b2World::Step since the last reset.
double box2dStepSeconds();
void resetBox2dStepClock();

}  // namespace bench
