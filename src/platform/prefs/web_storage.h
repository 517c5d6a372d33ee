#pragma once
#include <memory>

#include "platform/prefs/pref_store.h"

namespace engine {

// `store`, with its writes made to last where the files it writes do not by themselves: on the
// desktop it is returned as it is; in the browser, whose files live in memory, every write it
// acknowledges is followed by the page copying the files to IndexedDB (web/pre.js).
std::unique_ptr<PrefStore> lastingWrites(std::unique_ptr<PrefStore> store);

}  // namespace engine
