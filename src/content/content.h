#pragma once

namespace qb {

// Registers everything the game is made of: the scenes "Main" and "Story1", every object
// template, the sprites, the sound clips and the skeletons (from assets/). Idempotent.
void registerContent();

// The state of a process that has just started, but for the preference store (and the fields
// registered): what a new session of play on the same save starts from.
void resetSessionState();

// Fresh process state for tests: every class-level field of the game and the engine's own
// process state (clock, scene, log, fields) back to their first-use values.
void resetProcessState();

}  // namespace qb
