#pragma once

namespace qb::sprites {

// Adds every sprite of sprite_names.h to the resource catalogue.
void registerSprites();

void registerUiSprites();
void registerSwitchSprites();
void registerHudSprites();
void registerSkillSprites();
void registerTitleSprites();

}  // namespace qb::sprites
