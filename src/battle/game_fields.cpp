/*
 * Publishes the battle's state by name, with getters that look up the live controller at each read
 * instead of keeping a pointer to it.
 */
#include "battle/game_fields.h"

#include <string>

#include "battle/game.h"
#include "platform/core/fields.h"
#include "platform/core/node.h"
#include "session/session.h"

namespace qb {

namespace {

using engine::Fields;
constexpr const char* kNoController = "null";

VisitState* liveVisit() {
    Game* g = Game::share();
    return g ? &g->visit : nullptr;
}

void addTalks() {
    // The bound matches the size of TALK_INFO; i is captured by value because the getter runs
    // after the loop has ended.
    for (int i = 0; i < 3; ++i)
        Fields::add("Game.TALK_INFO[" + std::to_string(i) + "]", [i]() -> std::string {
            Game* g = Game::share();
            return g ? g->TALK_INFO[static_cast<std::size_t>(i)] : kNoController;
        });
}

}  // namespace

void registerGameFields(Session& session) {
    VisitState::fields().publish("Game", &liveVisit);
    // The session is captured by reference, so it must outlive these fields.
    RunState::fields().publish("Game", [&session] { return &session.run; });
    RunSkills::fields().publish("Game", [&session] { return &session.skills; });
    addTalks();
    Fields::add("Game.instance", []() -> std::string {
        Game* g = Game::share();
        return g ? g->node().name() : kNoController;
    });
}

}  // namespace qb
