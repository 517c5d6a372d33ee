/*
 * Carries profile values one way, from memory to the preference store. The array helpers pass
 * their array in Main::profile to storeElement, which builds the key and hands the element to
 * store.
 */
#include "shell/profile_store.h"

#include <cstddef>

#include "platform/prefs/pref_store.h"
#include "shell/main.h"

namespace qb::profile {

namespace {
template <std::size_t N>
void storeElement(const char* prefix, const std::array<int, N>& values, int index) {
    // Checked while still signed, before the cast to std::size_t: with three elements 0 to 2 pass,
    // and -1 or 3 returns before the array is read.
    if (index < 0 || index >= static_cast<int>(N)) return;
    store(indexedKey(prefix, index), values[static_cast<std::size_t>(index)]);
}
}  // namespace

std::string indexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

void store(const std::string& key, int value) {
    engine::Prefs::store().set(key, value);
}

void storeRoleSkillLv(int index) {
    storeElement(kRoleSkillLv, Main::profile.role_skill_lv, index);
}
void storeSkillAdvanceLv(int index) {
    storeElement(kSkillAdvanceLv, Main::profile.skill_advance_lv, index);
}
void storeRoleHelpOpen(int index) {
    storeElement(kRoleHelpOpen, Main::profile.role_help_open, index);
}

}  // namespace qb::profile
