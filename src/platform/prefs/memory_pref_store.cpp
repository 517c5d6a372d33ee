/*
 * Keeps preferences in a map in memory; a key never set reads as nullopt, not zero.
 */
#include "platform/prefs/pref_store.h"

namespace engine {

std::optional<std::int32_t> MemoryPrefStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefStore::set(const std::string& key, std::int32_t value) {
    values_[key] = value;
    // Counts every set, even of an unchanged value; clear() leaves it alone.
    ++writes_;
}

void MemoryPrefStore::clear() {
    values_.clear();
}

}  // namespace engine
