/*
 * Builds the run state's field list once, on the first call.
 */
#include "session/run_state.h"

namespace qb {

const engine::FieldList<RunState>& RunState::fields() {
    using S = RunState;
    static const engine::FieldList<RunState> list({QB_RUN_STATE_FIELDS(QB_LIST_FIELD)});
    return list;
}

}  // namespace qb
