#pragma once

namespace qb {

// The title scene "Main": ink-wash landscape, the name plaque, the start and settings buttons
// and the title music, under the controller Main.
void registerMainScene();

}  // namespace qb
