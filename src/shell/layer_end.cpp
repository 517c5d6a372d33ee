#include "shell/layer_end.h"

#include "platform/core/scene.h"
#include "shell/main.h"
#include "shell/profile_store.h"

namespace qb {

void LayerEnd::btnEnd_home() {
    goHome();
}

void goHome() {
    // The title scene reloads the profile, so the hearts stored here are what it will show.
    Main::profile.role_hp = 2;
    profile::store(profile::kRoleHp, Main::profile.role_hp);
    engine::SceneManager::load("Main");
}

}  // namespace qb
