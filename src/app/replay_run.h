#pragma once
#include "app/options.h"

namespace qb::app {

// --headless --replay FILE [--record NEW [--rerecord]]: plays a recording from its start and
// checks its hashes (0: it played the same, 1: the first desync, 2: no valid recording). With
// --rerecord the hashes are not checked and NEW gets fresh ones.
int runReplay(const Options& o);

}  // namespace qb::app
