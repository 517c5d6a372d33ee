#pragma once

namespace qb {

// Adds the battle scene "Story1" (camp and arena) to the scene catalogue.
void registerStory1Scene();

}  // namespace qb
