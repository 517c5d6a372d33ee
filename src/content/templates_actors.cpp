/*
 * Registers the actors' templates by handing over to one function per family; only the bullets
 * need no session.
 */
#include "content/templates_actors.h"

namespace qb {

void registerActorTemplates(Session& session) {
    actor_templates::registerHero(session);
    actor_templates::registerEnemies(session);
    actor_templates::registerBullets();
    actor_templates::registerFireSkills(session);
    actor_templates::registerEffects(session);
}

}  // namespace qb
