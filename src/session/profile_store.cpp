/*
 * Moves the profile between memory and the preference store, one integer per key. load gives
 * getInt a default for each key, while the store functions write single values as they change.
 * Both directions build array keys with indexedKey, so loadArray looks where storeElement wrote.
 */
#include "session/profile_store.h"

#include <cstddef>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace qb::profile {

namespace {
template <std::size_t N>
void storeElement(const char* prefix, const std::array<int, N>& values, int index) {
    // N comes from the array's type: role_skill_lv takes 0 to 2, and an index of 3 returns before
    // the array is read.
    if (index < 0 || index >= static_cast<int>(N)) return;
    store(indexedKey(prefix, index), values[static_cast<std::size_t>(index)]);
}

template <std::size_t N>
void loadArray(std::array<int, N>& values, const char* prefix) {
    const engine::PrefStore& prefs = engine::Prefs::store();
    for (std::size_t i = 0; i < N; ++i)
        values[i] = prefs.getInt(indexedKey(prefix, static_cast<int>(i)), 0);
}
}  // namespace

std::string indexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

void store(const std::string& key, int value) {
    engine::Prefs::store().set(key, value);
}

void storeRoleSkillLv(const Profile& p, int index) {
    storeElement(kRoleSkillLv, p.role_skill_lv, index);
}
void storeSkillAdvanceLv(const Profile& p, int index) {
    storeElement(kSkillAdvanceLv, p.skill_advance_lv, index);
}
void storeRoleHelpOpen(const Profile& p, int index) {
    storeElement(kRoleHelpOpen, p.role_help_open, index);
}

// Leaves language_index and devide_index alone; Main::awake works them out from the device
// afterwards.
void load(Profile& p) {
    const engine::PrefStore& prefs = engine::Prefs::store();
    p.total_book_num = prefs.getInt(kTotalBookNum, 0);
    p.first_info = prefs.getInt(kFirstInfo, 0);
    p.first_game = prefs.getInt(kFirstGame, 0);
    p.total_nei = prefs.getInt(kTotalNei, 0);
    // The default here is 1, unlike the 0 of a new Profile, so music plays until a stored choice
    // says otherwise.
    p.is_sound = prefs.getInt(kIsSound, 1);
    p.is_zhendong = prefs.getInt(kIsZhendong, 1);
    p.role_hp = prefs.getInt(kRoleHp, 2);
    p.role_max_hp = prefs.getInt(kRoleMaxHp, 2);
    // No heart slot would end every run on its first step, for good.
    if (p.role_max_hp < 1) {
        engine::Log::line("profile: a stored role_max_hp of " + std::to_string(p.role_max_hp) +
                          " leaves no heart; the game plays with 2");
        // Only the field is corrected; nothing is written back to the store.
        p.role_max_hp = 2;
    }
    loadArray(p.role_skill_lv, kRoleSkillLv);
    loadArray(p.skill_advance_lv, kSkillAdvanceLv);
    loadArray(p.role_help_open, kRoleHelpOpen);
    p.help_open_video_count = prefs.getInt(kHelpOpenVideoCount, 0);
    p.help_open_video_count2 = prefs.getInt(kHelpOpenVideoCount2, 0);
}

}  // namespace qb::profile
