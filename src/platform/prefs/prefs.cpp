/*
 * Holds the one preference store, in memory until use() installs another; replacing it destroys
 * the old one, so references from store() must not outlive that.
 */
#include "platform/prefs/pref_store.h"

namespace engine {

namespace {
std::unique_ptr<PrefStore>& current() {
    static std::unique_ptr<PrefStore> store = std::make_unique<MemoryPrefStore>();
    return store;
}
}  // namespace

PrefStore& Prefs::store() {
    return *current();
}

void Prefs::use(std::unique_ptr<PrefStore> store) {
    current() = store ? std::move(store) : std::make_unique<MemoryPrefStore>();
}

void Prefs::useMemory() {
    current() = std::make_unique<MemoryPrefStore>();
}

}  // namespace engine
