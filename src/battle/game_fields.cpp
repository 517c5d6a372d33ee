#include "battle/game_fields.h"

#include <string>

#include "battle/game.h"
#include "feedback/coin_sparks.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/fields.h"
#include "platform/core/node.h"
#include "platform/input/joystick.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb {

namespace {

using engine::Fields;
constexpr const char* kNoController = "null";

std::string nodeName(const engine::Node* n) {
    return n ? n->name() : kNoController;
}
std::string nodeName(const engine::Component* c) {
    return c ? c->node().name() : kNoController;
}

VisitState* liveVisit() {
    Game* g = Game::share();
    return g ? &g->visit : nullptr;
}

// A scene reference of the live controller prints the name of the node it points at.
template <class T>
void addReference(const std::string& name, T* SceneWires::*member) {
    Fields::add("Game." + name, [member]() -> std::string {
        Game* g = Game::share();
        return g ? nodeName(g->wires().*member) : kNoController;
    });
}

void addTalks() {
    for (int i = 0; i < 3; ++i)
        Fields::add("Game.TALK_INFO[" + std::to_string(i) + "]", [i]() -> std::string {
            Game* g = Game::share();
            return g ? g->TALK_INFO[static_cast<std::size_t>(i)] : kNoController;
        });
}

}  // namespace

void registerGameFields(Session& session) {
    VisitState::fields().publish("Game", &liveVisit);
    RunState::fields().publish("Game", [&session] { return &session.run; });
    RunSkills::fields().publish("Game", [&session] { return &session.skills; });
    addTalks();
#define QB_PUBLISH_WIRE(Type, name) addReference(#name, &SceneWires::name);
    QB_SCENE_WIRES(QB_PUBLISH_WIRE)
#undef QB_PUBLISH_WIRE
    Fields::add("Game.instance", []() -> std::string {
        Game* g = Game::share();
        return g ? g->node().name() : kNoController;
    });
}

}  // namespace qb
