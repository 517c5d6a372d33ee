#pragma once

namespace qb {

struct Session;

// The title scene "Main": ink-wash landscape, the name plaque, the start and settings buttons
// and the title music, under the controller Main, playing in `session`.
void registerMainScene(Session& session);

}  // namespace qb
