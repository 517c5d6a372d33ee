/*
 * Plays named animations on a node; the completion listener captures this, so the effect must
 * still exist when its player reports the end.
 */
#include "feedback/efx.h"

#include "platform/anim/animation_player.h"
#include "platform/core/node.h"

namespace qb {

void Efx::initEfx(const std::string& t_str, int index) {
    efx_index = index;
    sp_efx.play(t_str, 1);
    sp_efx.addCompleteListener(
        [this](const std::string& animation) { EventHandler("complete", animation); });
}

void Efx::EventHandler(const std::string& /*type*/, const std::string& animation) {
    // Other animations leave their node in place when they complete.
    if (animation == "hit_efx" || animation == "dead_efx") node().destroy();
}

void EfxLoop::start() {
    if (auto* player = node().get<engine::AnimationPlayer>()) player->play(animation);
}

}  // namespace qb
