#pragma once

namespace qb {

struct Session;

// "Pre/relive_layer": the revive panel.
void registerReliveTemplate(Session& session);

}  // namespace qb
