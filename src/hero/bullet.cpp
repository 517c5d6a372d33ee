/*
 * Ages a bullet by fixed time and destroys its node when that time runs out or a hit spends it.
 */
#include "hero/bullet.h"

#include "hero/hit_box_strike.h"
#include "platform/core/node.h"
#include "platform/core/state_hasher.h"
#include "platform/core/time.h"
#include "session/session.h"

namespace qb {

void Bullet::fixedUpdate() {
    counter += engine::Time::fixedDeltaTime;
    if (counter < delay_bullet) return;
    counter = 0;
    node().destroy();
}

void Bullet::onTriggerEnter(engine::TriggerArea& other) {
    // Spent already: the other boxes it touches in this step go unharmed.
    if (node().destroyed()) return;
    // The blow lands inside the first test; the mastery level only decides whether the bullet
    // survives it.
    if (strikeHitBox(node(), other, session_.profile.role_gong_atk) &&
        session_.profile.skill_advance_lv[0] == 0)
        node().destroy();
}

void Bullet::addState(engine::StateHasher& h) const {
    h.add(delay_bullet);
    h.add(counter);
}

}  // namespace qb
