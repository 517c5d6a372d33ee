#pragma once
#include "app/options.h"

namespace qb::app {

// `--bot RUNS`: plays that many whole runs headless, each a session of its own from the title
// scene on the same save, and prints a line a run and a summary (and a JSON report with
// --report). Returns the exit status.
int runBot(const Options& o);

}  // namespace qb::app
