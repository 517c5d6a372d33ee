#pragma once

namespace qb {

struct Session;

// Adds the battle scene "Story1" (camp and arena), playing in `session`, to the scene catalogue.
void registerStory1Scene(Session& session);

}  // namespace qb
