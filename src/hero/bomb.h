#pragma once
#include <string>

#include "battle/actors.h"
#include "platform/core/component.h"

namespace engine {
class AnimationPlayer;
}

namespace qb {

struct Session;

// The explosion a bursting enemy leaves: lives for one play of its animation and strikes, on
// every fixed step, each enemy it overlaps, pushing it away from its centre.
class Bomb : public engine::Component, public BombActor {
public:
    Bomb(Session& session, engine::AnimationPlayer& figure) : sp_efx(figure), session_(session) {}

    engine::AnimationPlayer& sp_efx;

    void initEfx() override;
    void EventHandler(const std::string& type, const std::string& animation);
    void onTriggerStay(engine::TriggerArea& other) override;

private:
    Session& session_;
};

}  // namespace qb
