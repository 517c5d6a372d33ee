#pragma once
#include <string>

#include "app/options.h"

namespace qb::app {

// The save file in the folder the platform keeps for the game's data; empty when there is none.
std::string defaultPrefsPath();

// Builds the program's options and reads argv into `o`. Returns the exit status when the program
// stops here (after --help, or on a command line it refuses), else -1 to go on and run.
int parseCommandLine(int argc, char** argv, Options& o);

}  // namespace qb::app
