#include "shell/layer_end.h"

#include "platform/core/scene.h"
#include "session/profile_store.h"

namespace qb {

void LayerEnd::btnEnd_home() {
    goHome(profile_);
}

void goHome(Profile& profile) {
    // The title scene reloads the profile, so the hearts stored here are what it will show.
    profile.role_hp = 2;
    profile::store(profile::kRoleHp, profile.role_hp);
    engine::SceneManager::load("Main");
}

}  // namespace qb
