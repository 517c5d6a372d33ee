#pragma once

namespace qb {

struct Session;

// Makes every field of the battle controller printable and settable by name ("Game.game_level"):
// the run state and skills of `session` directly, the visit's through Game::share() ("null" with
// no live controller). Scene references print the name of the node they point at.
void registerGameFields(Session& session);

}  // namespace qb
