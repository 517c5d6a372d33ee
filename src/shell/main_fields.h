#pragma once

namespace qb {

struct Session;

// Makes the profile of `session` printable and settable as "Main.FIELD" (arrays as
// "Main.role_skill_lv[2]"), with its ad ids.
void registerMainFields(Session& session);

}  // namespace qb
