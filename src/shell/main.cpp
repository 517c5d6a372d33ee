/*
 * Sets up the title scene and answers its buttons. awake loads the saved profile and options, then
 * works out the language and aspect classes from the device. The results live in the static
 * profile, which other code such as goHome also writes; loadProfile overwrites the fields it
 * reads, so a change to them that was not stored is lost at the next load.
 */
#include "shell/main.h"

#include "platform/ads/ad_service.h"
#include "platform/audio/sound_source.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
#include "shell/device_setup.h"
#include "shell/layer_ts.h"
#include "shell/player_options.h"
#include "shell/profile_store.h"
#include "shell/set_layer.h"

namespace qb {

namespace {
// N comes from the array's own type, so the loop cannot run past its end; an element with no
// stored value becomes 0.
template <std::size_t N>
void loadArray(std::array<int, N>& values, const char* prefix) {
    const engine::PrefStore& prefs = engine::Prefs::store();
    for (std::size_t i = 0; i < N; ++i)
        values[i] = prefs.getInt(profile::indexedKey(prefix, static_cast<int>(i)), 0);
}

void setUpLanguage() {
    Main::profile.language_index =
        device_setup::languageClass(engine::Device::platform(), engine::Device::systemLanguage());
}

void setUpAspect() {
    const float ratio = device_setup::screenRatio(engine::Screen::width, engine::Screen::height);
    engine::Log::line("scrnRatio = " + engine::Fields::format(ratio));
    Main::profile.devide_index = device_setup::aspectClass(ratio);
}
}  // namespace

void Main::awake() {
    engine::Time::targetFrameRate = 60;
    engine::Ads::provider().videoNetwork().initialize(video_net_id, false);
    // This must come before the music check below, which reads is_sound from the loaded profile.
    loadProfile();
    options::loadCurrent();
    if (profile.is_sound == 1 && as_bg) as_bg->play();
    setUpLanguage();
    setUpAspect();
}

void Main::loadProfile() {
    const engine::PrefStore& prefs = engine::Prefs::store();
    profile.total_book_num = prefs.getInt(profile::kTotalBookNum, 0);
    profile.first_info = prefs.getInt(profile::kFirstInfo, 0);
    profile.first_game = prefs.getInt(profile::kFirstGame, 0);
    profile.total_nei = prefs.getInt(profile::kTotalNei, 0);
    // The fallback is 1 here and for is_zhendong, so both are on until a player's choice is
    // stored.
    profile.is_sound = prefs.getInt(profile::kIsSound, 1);
    profile.is_zhendong = prefs.getInt(profile::kIsZhendong, 1);
    profile.role_hp = prefs.getInt(profile::kRoleHp, 2);
    profile.role_max_hp = prefs.getInt(profile::kRoleMaxHp, 2);
    // No heart slot would end every run on its first step, for good.
    if (profile.role_max_hp < 1) {
        engine::Log::line("profile: a stored role_max_hp of " +
                          std::to_string(profile.role_max_hp) +
                          " leaves no heart; the game plays with 2");
        // Only the loaded copy is corrected. A stored 0 stays in the preferences, so it is logged
        // and replaced again at the next load.
        profile.role_max_hp = 2;
    }
    loadArray(profile.role_skill_lv, profile::kRoleSkillLv);
    loadArray(profile.skill_advance_lv, profile::kSkillAdvanceLv);
    loadArray(profile.role_help_open, profile::kRoleHelpOpen);
    profile.help_open_video_count = prefs.getInt(profile::kHelpOpenVideoCount, 0);
    profile.help_open_video_count2 = prefs.getInt(profile::kHelpOpenVideoCount2, 0);
}

void Main::btnStart() {
    engine::SceneManager::load("Story1");
}

void Main::btnSet() {
    if (!m_canvas) return;
    engine::Node* panel = engine::Resources::spawn("Pre/ui_set", *m_canvas);
    if (!panel) return;
    // The panel gets the same source that awake plays, so it can act on the running music.
    if (auto* set_layer = panel->get<SetLayer>()) set_layer->target_as = as_bg;
}

// When the pop-up cannot be spawned nothing is shown, and the caller is not told.
void Main::makeTS(engine::Node& to_layer, const std::string& t_str) {
    engine::Node* tip = engine::Resources::spawn("Pre/ts_layer", to_layer);
    if (!tip) return;
    if (auto* layer = tip->get<LayerTS>()) layer->initStr(t_str);
}

// Statics outlive a scene, so without this reset the values of one run would carry over into the
// next. The ad identifiers go back to the build settings.
void Main::resetStatics() {
    Profile::fields().reset(profile);
    options::current() = {};
    options::apply();
    ads_app_id = ad_settings::app_id;
    ads_inser_unit = ad_settings::inser_unit;
    ads_video_unit = ad_settings::video_unit;
    video_net_id = ad_settings::video_net_id;
}

}  // namespace qb
