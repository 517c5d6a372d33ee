#pragma once
#include <memory>

#include "platform/prefs/pref_store.h"

namespace engine {

// `store`, with its writes made to last where the files it writes do not by themselves: on the
// desktop it is returned as it is; in the browser, whose files live in memory, every write it
// acknowledges lands first in a journal in the page's local storage (written at once), then the
// page copies the files to IndexedDB (web/pre.js); at the next start the file catches up with
// the journal if a tab closed before its copy was done.
std::unique_ptr<PrefStore> lastingWrites(std::unique_ptr<PrefStore> store);

}  // namespace engine
