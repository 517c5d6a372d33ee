/*
 * Builds the single list that pairs the profile's members with their names, plain ints by macro
 * and arrays by a function that hands out a span.
 */
#include "shell/profile.h"

namespace qb {

namespace {
// Gives arrays of different lengths the one type std::span<int>. The span points into the Profile
// it came from and must not outlive it.
template <std::size_t N>
std::span<int> elements(std::array<int, N>& values) {
    return values;
}
}  // namespace

const engine::FieldList<Profile>& Profile::fields() {
    using engine::arrayField;
    // Built on the first call and shared afterwards. A new member of Profile has to be entered
    // here by hand, or whatever walks the list misses it.
    static const engine::FieldList<Profile> list({
        QB_FIELD(Profile, devide_index),
        QB_FIELD(Profile, first_info),
        QB_FIELD(Profile, first_game),
        QB_FIELD(Profile, total_nei),
        QB_FIELD(Profile, is_sound),
        QB_FIELD(Profile, is_zhendong),
        QB_FIELD(Profile, role_hp),
        QB_FIELD(Profile, role_max_hp),
        QB_FIELD(Profile, role_gong_atk),
        QB_FIELD(Profile, total_book_num),
        arrayField<Profile>("skill_advance_lv",
                            [](Profile& p) { return elements(p.skill_advance_lv); }),
        arrayField<Profile>("role_skill_lv", [](Profile& p) { return elements(p.role_skill_lv); }),
        arrayField<Profile>("role_help_open",
                            [](Profile& p) { return elements(p.role_help_open); }),
        QB_FIELD(Profile, help_open_video_count),
        QB_FIELD(Profile, help_open_video_count2),
        QB_FIELD(Profile, language_index),
    });
    return list;
}

}  // namespace qb
