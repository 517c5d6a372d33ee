#include "content/content.h"

#include "battle/game.h"
#include "battle/game_fields.h"
#include "content/scene_main.h"
#include "content/scene_story1.h"
#include "content/sounds.h"
#include "content/sprites.h"
#include "content/templates_actors.h"
#include "content/templates_relive.h"
#include "content/templates_shell.h"
#include "hero/role_fields.h"
#include "platform/ads/ad_service.h"
#include "platform/anim/skeleton.h"
#include "platform/audio/audio_out.h"
#include "platform/core/asset_folder.h"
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
void registerFields() {
    registerMainFields();
    registerGameFields();
    registerRoleFields();
}
}  // namespace

void registerContent() {
    sprites::registerSprites();
    sounds::registerSounds();
    registerShellTemplates();
    registerMainScene();
    registerStory1Scene();
    registerActorTemplates();
    registerReliveTemplate();
    // Parsing them is a good share of the launch; the first scene that needs one waits for it.
    engine::SkeletonLibrary::loadDirectoryInBackground(engine::assetFolder() + "/skeletons");
    registerFields();
}

void resetSessionState() {
    // The scene goes first: its nodes' onDestroy() may still reach the state reset below.
    engine::SceneManager::unload();
    engine::Time::reset();
    Main::resetStatics();
    Game::resetStatics();
    engine::Log::clearRecent();
    engine::Device::reset();
    engine::Ads::reset();
    engine::AudioOut::reset();
}

void resetProcessState() {
    resetSessionState();
    engine::Prefs::useMemory();
    engine::Fields::clear();
    registerFields();
}

}  // namespace qb
