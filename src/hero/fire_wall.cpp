/*
 * FireLayer advances one angle each step, rotates its node by it and publishes it in session_.run,
 * where each Fire reads it negated to cancel the turn, while strikeHitBox deals with whatever the
 * orbs touch.
 */
#include "hero/fire_wall.h"

#include "battle/game.h"
#include "hero/hit_box_strike.h"
#include "platform/core/node.h"
#include "platform/core/state_hasher.h"
#include "session/session.h"

namespace qb {

namespace {
constexpr float kTurnPerStep = 3;
}  // namespace

void Fire::fixedUpdate() {
    node().rotation = -session_.run.game_fire_angle;
}

void Fire::onTriggerEnter(engine::TriggerArea& other) {
    strikeHitBox(node(), other, session_.profile.role_gong_atk);
}

// The orbs' size follows the mastery as it stood when the battle scene was loaded.
void FireLayer::start() {
    fire_angle = 0;
    const float s = session_.profile.skill_advance_lv[1] == 1 ? 1.2f : 0.6f;
    for (engine::Node* orb : efx_fire) orb->scale = {s, s, 1};
    refrushFireWall();
}

void FireLayer::fixedUpdate() {
    fire_angle += kTurnPerStep;
    session_.run.game_fire_angle = fire_angle;
    node().rotation = fire_angle;
}

void FireLayer::refrushFireWall() {
    // Level 2 shows orbs 0 and 1 and hides orb 2; above 3, all three stay shown.
    const int shown = session_.skills[SkillId::FireWall];
    for (int i = 0; i < 3; ++i) efx_fire[i]->setActive(i < shown);
}

void FireLayer::addState(engine::StateHasher& h) const {
    h.add(fire_angle);
}

}  // namespace qb
