#pragma once
#include <array>

#include "platform/core/field_list.h"

namespace qb {

// The player's profile: loaded at every start of the title scene, written through to the
// preference store key by key by whoever changes a value (shell/profile_store.h).
struct Profile {
    static constexpr int SKILL_NUM = 9;

    int devide_index = 0;
    int first_info = 0;
    int first_game = 0;
    int total_nei = 0;
    int is_sound = 0;
    int is_zhendong = 0;
    int role_hp = 0;
    int role_max_hp = 0;
    int role_gong_atk = 0;
    int total_book_num = 0;
    std::array<int, SKILL_NUM> skill_advance_lv{};
    std::array<int, 3> role_skill_lv{};
    std::array<int, 4> role_help_open{};
    int help_open_video_count = 0;
    int help_open_video_count2 = 0;
    int language_index = 0;

    // Every field once: reset, printing as "Main.FIELD" and the state hash read this list.
    static const engine::FieldList<Profile>& fields();
};

}  // namespace qb
