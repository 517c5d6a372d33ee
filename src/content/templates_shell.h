#pragma once

namespace qb {

struct Session;

// The pop-ups of the shell: "Pre/ui_set" (settings panel), "Pre/ts_layer" (tip) and
// "Pre/set_layer" (the camp's settings pop-up with the home button).
void registerShellTemplates(Session& session);

}  // namespace qb
