#include "content/content.h"

#include "battle/game.h"
#include "content/scene_main.h"
#include "content/sounds.h"
#include "content/sprites.h"
#include "content/templates_shell.h"
#include "platform/ads/ad_service.h"
#include "platform/anim/skeleton.h"
#include "platform/audio/audio_out.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/prefs/pref_store.h"
#include "shell/main.h"
#include "shell/main_fields.h"

namespace qb {

namespace {
// The battle scene "Story1" and the actors' object templates: registerStory1Scene() and
// registerActorTemplates() are called here once the battle and actor folders are in.
void registerBattleContent() {}

// Game.* and Role.* by their owners: registerGameFields() and registerRoleFields() join here
// on the same condition.
void registerBattleFields() {}

void registerFields() {
    registerMainFields();
    registerBattleFields();
}
}  // namespace

void registerContent() {
    sprites::registerSprites();
    sounds::registerSounds();
    registerShellTemplates();
    registerMainScene();
    registerBattleContent();
    engine::SkeletonLibrary::loadDirectory(QB_ASSETS_DIR "/skeletons");
    registerFields();
}

void resetProcessState() {
    // The scene goes first: its nodes' onDestroy() may still reach the state reset below.
    engine::SceneManager::unload();
    engine::Time::reset();
    Main::resetStatics();
    Game::resetStatics();
    engine::Log::clearRecent();
    engine::Device::reset();
    engine::Ads::reset();
    engine::AudioOut::reset();
    engine::Prefs::useMemory();
    engine::Fields::clear();
    registerFields();
}

}  // namespace qb
