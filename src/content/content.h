#pragma once

namespace qb {

// Registers everything the game is made of: the scenes "Main" and "Story1", every object
// template, the sprites, the sound clips and the skeletons (from assets/). Idempotent.
void registerContent();

// Fresh process state for tests: every class-level field of the game and the engine's own
// process state (clock, scene, log, fields) back to their first-use values.
void resetProcessState();

}  // namespace qb
