#pragma once
#include <string>
#include <string_view>

#include "session/profile.h"

// The preference keys of the profile and the write-through helpers every writer uses: change the
// field of the session's profile first, then store its current value under its key.
namespace qb::profile {

inline constexpr const char* kTotalBookNum = "total_book_num";
inline constexpr const char* kFirstInfo = "first_info";
inline constexpr const char* kFirstGame = "first_game";
inline constexpr const char* kTotalNei = "total_nei";
inline constexpr const char* kIsSound = "is_sound";
inline constexpr const char* kIsZhendong = "is_zhendong";
inline constexpr const char* kRoleHp = "role_hp";
inline constexpr const char* kRoleMaxHp = "role_max_hp";
inline constexpr const char* kRoleSkillLv = "role_skill_lv";        // + 0 ... 2
inline constexpr const char* kSkillAdvanceLv = "skill_advance_lv";  // + 0 ... SKILL_NUM - 1
inline constexpr const char* kRoleHelpOpen = "role_help_open";      // + 0 ... 3
inline constexpr const char* kHelpOpenVideoCount = "help_open_video_count";
inline constexpr const char* kHelpOpenVideoCount2 = "help_open_video_count2";
// The most levels cleared in one run, for the results panel; not part of the loaded profile.
inline constexpr const char* kBestLevel = "best_level";

// The prefix followed directly by the index in decimal: ("skill_advance_lv", 3) ->
// "skill_advance_lv3".
std::string indexedKey(std::string_view prefix, int index);

// Stores `value` under `key` in the game's preference store.
void store(const std::string& key, int value);

// Store the current value of one array element under its own key; an index outside the array
// writes nothing.
void storeRoleSkillLv(const Profile& p, int index);
void storeSkillAdvanceLv(const Profile& p, int index);
void storeRoleHelpOpen(const Profile& p, int index);

// Reads every profile key from the game's preference store into `p`, in the order of the key
// table.
void load(Profile& p);

}  // namespace qb::profile
