/*
 * Builds VisitState's field list from the same macro that declares its members, so a value added
 * there is listed here too.
 */
#include "battle/visit_state.h"

namespace qb {

#define QB_LIST_CODED_FIELD(type, name) \
    engine::field<S>(                   \
        #name, +[](S& s) -> int& { return s.name.storedCode(); }),

const engine::FieldList<VisitState>& VisitState::fields() {
    using S = VisitState;
    static const engine::FieldList<VisitState> list(
        {QB_VISIT_STATE_FIELDS(QB_LIST_FIELD, QB_LIST_CODED_FIELD)});
    return list;
}

#undef QB_LIST_CODED_FIELD

}  // namespace qb
