/*
 * Runs one hasher over the session's field lists, the scene's name, the controller's values, the
 * actor layer and the random source, and returns its value. Each direct child of the layer goes
 * through addActor, which adds the actor's own state and then hands its whole subtree to
 * addComponents. Parts that don't exist at the moment, such as a controller, are skipped.
 */
#include "battle/state_digest.h"

#include "battle/game.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/state_hasher.h"
#include "platform/replay/state_hash.h"
#include "session/session.h"

namespace qb {

namespace {

// What the components of a node and of everything under it keep: the game's own values and the
// bodies' velocities.
void addComponents(const engine::Node& node, engine::StateHasher& h) {
    // A node's own components come before those of its children, depth first.
    for (const auto& component : node.components()) component->addState(h);
    for (const auto& child : node.children()) addComponents(*child, h);
}

void addActor(const engine::Node& actor, engine::StateHasher& h) {
    h.add(actor.name());
    h.add(actor.tag);
    h.add(actor.activeSelf());
    h.add(actor.destroyed());
    for (float v : {actor.position.x, actor.position.y, actor.position.z, actor.rotation,
                    actor.scale.x, actor.scale.y})
        h.add(v);
    // An actor with no animation player adds nothing here.
    if (const auto* anim = actor.getInChildren<engine::AnimationPlayer>()) {
        h.add(anim->current());
        h.add(anim->time());
        h.add(anim->playing());
    }
    addComponents(actor, h);
}

}  // namespace

std::uint64_t battleStateDigest(const Session& session) {
    engine::StateHasher h;
    Profile::fields().hash(session.profile, h);
    RunState::fields().hash(session.run, h);
    RunSkills::fields().hash(session.skills, h);
    const engine::Scene* scene = engine::SceneManager::current();
    // With no scene loaded an empty name goes in.
    h.add(scene ? std::string_view(scene->name()) : std::string_view());
    if (const Game* game = Game::share()) {
        VisitState::fields().hash(game->visit, h);
        for (const auto& actor : game->sp_layer().children()) addActor(*actor, h);
    }
    // Two runs that look alike but have drawn differently from the random source can be told apart
    // by this.
    engine::StateHash::addRandom(h);
    return h.value();
}

}  // namespace qb
