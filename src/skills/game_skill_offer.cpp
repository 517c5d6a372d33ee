#include "battle/game.h"

namespace qb {

// The level-up offer panel comes with the skill catalogue; until then a level advances without
// an offer and the battle runs on.
void Game::dealGetSkill() {}

}  // namespace qb
