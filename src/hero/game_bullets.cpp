#include "battle/game.h"

namespace qb {

// The fire bullets of the run skill arrive with the fire skills; a volley fires nothing yet.
void Game::addBullet(int /*index*/) {}

}  // namespace qb
