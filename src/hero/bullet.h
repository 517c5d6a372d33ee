#pragma once
#include "battle/actors.h"
#include "platform/core/component.h"

namespace engine {
class StateHasher;
}

namespace qb {

struct Session;

// A fire bullet: flies for `delay_bullet` seconds and strikes the enemies it touches; spent on
// its first hit unless fire bullets are mastered.
class Bullet : public engine::Component, public BulletActor {
public:
    explicit Bullet(Session& session) : session_(session) {}

    float delay_bullet = 0;

    void setDelayBullet(float seconds) override { delay_bullet = seconds; }
    void fixedUpdate() override;
    void addState(engine::StateHasher& h) const override;
    void onTriggerEnter(engine::TriggerArea& other) override;

private:
    float counter = 0;

    Session& session_;
};

}  // namespace qb
