#include "hero/bomb.h"

#include "battle/blow_angle.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb {

void Bomb::initEfx() {
    sp_efx.play("bomb_efx", 1);
    sp_efx.addCompleteListener(
        [this](const std::string& animation) { EventHandler("complete", animation); });
}

void Bomb::EventHandler(const std::string& /*type*/, const std::string& /*animation*/) {
    node().destroy();
}

void Bomb::onTriggerStay(engine::TriggerArea& other) {
    if (!other.node().hasTag("enemy")) return;
    auto* enemy = other.node().get<BlowTarget>();
    if (!enemy) return;
    // Half the hero's attack, in whole numbers, as the burst is shared by the whole crowd.
    enemy->beAttack(blowAngle(node().position, other.node().position),
                    session_.profile.role_gong_atk / 2, 1);
}

}  // namespace qb
