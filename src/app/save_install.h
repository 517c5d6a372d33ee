#pragma once
#include <string>

#include "platform/prefs/pref_store.h"

namespace qb::app {

// Opens the save at `path` and makes it the store the game reads and writes. Empty when the
// program may go on, else the one line that says why it stops: another instance has the save, or
// (when `fileNeeded`) the file cannot be used, in which case it is left as it is.
std::string installSave(const std::string& path, bool fileNeeded);

}  // namespace qb::app
