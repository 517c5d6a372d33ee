#pragma once

namespace qb {

// Makes every field of the battle controller printable and settable by name ("Game.game_level"):
// class-level ones directly, instance ones through Game::share() ("null" with no live
// controller). Scene references print the name of the node they point at.
void registerGameFields();

}  // namespace qb
