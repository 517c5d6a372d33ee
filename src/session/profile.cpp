/*
 * Builds the profile's field list once, on the first call, from the same macro that declares the
 * fields.
 */
#include "session/profile.h"

namespace qb {

#define QB_LIST_PROFILE_ARRAY(name, size) \
    engine::arrayField<S>(#name, [](S& p) { return std::span<int>(p.name); }),

const engine::FieldList<Profile>& Profile::fields() {
    using S = Profile;
    static const engine::FieldList<Profile> list(
        {QB_PROFILE_FIELDS(QB_LIST_FIELD, QB_LIST_PROFILE_ARRAY)});
    return list;
}

#undef QB_LIST_PROFILE_ARRAY

}  // namespace qb
