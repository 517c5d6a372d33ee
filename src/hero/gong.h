#pragma once
#include <string>

#include "battle/actors.h"
#include "platform/core/component.h"

namespace engine {
class StateHasher;
class AnimationPlayer;
}  // namespace engine

namespace qb {

struct Session;

// An energy wave: plays its animation once and strikes, on every fixed step, whatever of the
// other side its trigger area overlaps. `gong_index` 0 is the hero's wave, 1 an enemy's.
class Gong : public engine::Component, public WaveActor {
public:
    Gong(Session& session, engine::AnimationPlayer& figure) : sp_efx(figure), session_(session) {}

    engine::AnimationPlayer& sp_efx;
    int gong_index = 0;
    float gong_angle = 0;

    void initEfx() override;
    void EventHandler(const std::string& type, const std::string& animation);
    void onTriggerStay(engine::TriggerArea& other) override;
    void addState(engine::StateHasher& h) const override;

private:
    void strikeEnemy(engine::TriggerArea& enemyArea) const;

    Session& session_;
};

}  // namespace qb
