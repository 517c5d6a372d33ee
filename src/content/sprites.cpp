/*
 * Runs the five registration functions in turn, one per sprite group.
 */
#include "content/sprites.h"

namespace qb::sprites {

void registerSprites() {
    registerUiSprites();
    registerSwitchSprites();
    registerHudSprites();
    registerSkillSprites();
    registerTitleSprites();
}

}  // namespace qb::sprites
