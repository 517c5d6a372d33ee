#include "battle/wave_launcher.h"

#include "battle/actors.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/device/device.h"
#include "skills/training.h"

namespace qb {

void WaveLauncher::addGong() {
    // Hero and wave share the actor layer, so the hero's local position centres the wave on it.
    engine::Node* wave = engine::Resources::spawn("Pre/gong", n_.sp_layer, n_.sp_role.position);
    if (!wave) return;
    wave->rotation = 0;
    if (auto* gong = wave->get<WaveActor>()) gong->initEfx();
    const float s = training::waveScale(profile_.role_skill_lv[0]);
    wave->scale = {s, s, 1};
    if (profile_.is_zhendong == 1) engine::Device::vibrate();
}

}  // namespace qb
