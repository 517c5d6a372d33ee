#pragma once
#include <array>

#include "platform/core/field_list.h"

namespace qb {

// The player's profile: loaded at every start of the title scene, written through to the
// preference store key by key by whoever changes a value (session/profile_store.h). The arrays
// are listed by ARRAY(name, size), every element starting at 0.
#define QB_PROFILE_FIELDS(X, ARRAY)    \
    X(int, devide_index, 0)            \
    X(int, first_info, 0)              \
    X(int, first_game, 0)              \
    X(int, total_nei, 0)               \
    X(int, is_sound, 0)                \
    X(int, is_zhendong, 0)             \
    X(int, role_hp, 0)                 \
    X(int, role_max_hp, 0)             \
    X(int, role_gong_atk, 0)           \
    X(int, total_book_num, 0)          \
    ARRAY(skill_advance_lv, SKILL_NUM) \
    ARRAY(role_skill_lv, 3)            \
    ARRAY(role_help_open, 4)           \
    X(int, help_open_video_count, 0)   \
    X(int, help_open_video_count2, 0)  \
    X(int, language_index, 0)

#define QB_DECLARE_PROFILE_ARRAY(name, size) std::array<int, size> name{};

struct Profile {
    static constexpr int SKILL_NUM = 9;

    QB_PROFILE_FIELDS(QB_DECLARE_FIELD, QB_DECLARE_PROFILE_ARRAY)

    // Every field once: reset, printing as "Main.FIELD" and the state hash read this list.
    static const engine::FieldList<Profile>& fields();
};

#undef QB_DECLARE_PROFILE_ARRAY

}  // namespace qb
