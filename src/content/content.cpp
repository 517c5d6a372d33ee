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
#include "platform/core/hit_stop.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/prefs/pref_store.h"
#include "session/player_options.h"
#include "session/session.h"
#include "shell/main_fields.h"

namespace qb {

namespace {
void registerFields(Session& session) {
    registerMainFields(session);
    registerGameFields(session);
    registerRoleFields();
}
}  // namespace

void registerContent(Session& session) {
    sprites::registerSprites();
    sounds::registerSounds();
    registerShellTemplates(session);
    registerMainScene(session);
    registerStory1Scene(session);
    registerActorTemplates(session);
    registerReliveTemplate(session);
    // Parsing them is a good share of the launch; the first scene that needs one waits for it.
    engine::SkeletonLibrary::loadDirectoryInBackground(engine::assetFolder() + "/skeletons");
    registerFields(session);
}

void resetEngineState() {
    engine::SceneManager::unload();
    Game::instance = {};
    engine::Time::reset();
    options::apply(PlayerOptions{});  // the drawing scales of the default options
    engine::HitStop::reset();
    engine::Log::clearRecent();
    engine::Device::reset();
    engine::Ads::reset();
    engine::AudioOut::reset();
}

void resetProcessState() {
    resetEngineState();
    engine::Prefs::useMemory();
    // Every builder, field and the hash read the session they were registered for.
    engine::SceneManager::clearCatalogue();
    engine::Resources::clearTemplates();
    engine::Fields::clear();
}

}  // namespace qb
