/*
 * Registers the templates of the actors by calling each group's own function in turn.
 */
#include "content/templates_actors.h"

namespace qb {

void registerActorTemplates() {
    actor_templates::registerHero();
    actor_templates::registerEnemies();
    actor_templates::registerBullets();
    actor_templates::registerFireSkills();
    actor_templates::registerEffects();
}

}  // namespace qb
