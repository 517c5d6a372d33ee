#pragma once

namespace qb {

struct Session;

// Registers everything the game is made of, for `session`: the scenes "Main" and "Story1", every
// object template, the sprites, the sound clips and the skeletons (from assets/), the driver's
// fields and the state hash. Every builder and field reads `session`, which must outlive them;
// registering again for another session replaces them all.
void registerContent(Session& session);

// The engine's state of a process that has just started, but for the preference store and the
// registered fields: what a new session of play on the same save starts from.
void resetEngineState();

// Fresh engine state for tests: resetEngineState(), an empty in-memory store, no scene, template
// or field registered and the plain state hash.
void resetProcessState();

}  // namespace qb
