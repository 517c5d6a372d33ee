/*
 * Plays a wave's animation once and strikes for as long as it lasts, since its completion destroys
 * the node. gong_index picks both the animation and the side that can be struck. Blows on enemies
 * go through strikeEnemy, those on the hero straight to Role::beAttack.
 */
#include "hero/gong.h"

#include "battle/blow_angle.h"
#include "battle/game.h"
#include "hero/role.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/state_hasher.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb {

void Gong::initEfx() {
    sp_efx.play(gong_index == 0 ? "gong" : "gong_e", 1);
    sp_efx.addCompleteListener(
        [this](const std::string& animation) { EventHandler("complete", animation); });
}

void Gong::EventHandler(const std::string& /*type*/, const std::string& /*animation*/) {
    node().destroy();
}

void Gong::onTriggerStay(engine::TriggerArea& other) {
    const engine::Node& touched = other.node();
    if (gong_index == 0 && touched.hasTag("enemy")) {
        strikeEnemy(other);
    } else if (gong_index == 1 && touched.hasTag("role")) {
        // Called again on each step of overlap; the hero's hit stun turns the repeats away.
        if (Role* role = other.node().get<Role>()) role->beAttack(gong_angle);
    }
}

void Gong::strikeEnemy(engine::TriggerArea& enemyArea) const {
    auto* enemy = enemyArea.node().get<BlowTarget>();
    const Game* game = Game::share();
    if (!enemy || !game) return;
    // The push is measured from the hero, not from the wave's own node.
    const float atk_angle = blowAngle(game->sp_role().position, enemyArea.node().position);
    enemy->beAttack(atk_angle, session_.profile.role_gong_atk, 1);
}

void Gong::addState(engine::StateHasher& h) const {
    h.add(gong_index);
    h.add(gong_angle);
}

}  // namespace qb
