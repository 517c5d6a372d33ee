#pragma once

namespace qb {

// "Pre/relive_layer": the revive panel.
void registerReliveTemplate();

}  // namespace qb
