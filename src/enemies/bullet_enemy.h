#pragma once
#include "platform/core/component.h"

namespace engine {
class StateHasher;
}

namespace qb {

// An enemy's projectile: flies on the push it was fired with, the homing kind (11) steering at
// the hero every step, and goes when it touches the hero or its lifetime is over.
class BulletEnemy : public engine::Component {
private:
    float counter = 0;  // seconds lived

public:
    float delay_bullet = 0;  // lifetime, seconds
    int bullet_index = 0;
    float b_angle = 0;  // heading, degrees: the push on the hero follows it

    void start() override;
    void fixedUpdate() override;
    void addState(engine::StateHasher& h) const override;
    void onTriggerStay(engine::TriggerArea& other) override;
    // Turns the node to `heading` and pushes it that way once.
    void head(float heading, float force);

private:
    void homeIn();
};

}  // namespace qb
