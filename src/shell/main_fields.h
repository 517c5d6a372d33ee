#pragma once

namespace qb {

// Makes the profile printable and settable as "Main.FIELD" (arrays as "Main.role_skill_lv[2]").
void registerMainFields();

}  // namespace qb
