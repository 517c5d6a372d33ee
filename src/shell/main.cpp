/*
 * Starts the title scene and answers its buttons. awake loads the saved profile and options into
 * the session, then works out language and screen class from the device. btnStart changes the
 * scene, while btnSet and makeTS spawn a panel under a node.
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
#include "session/player_options.h"
#include "session/profile_store.h"
#include "session/session.h"
#include "shell/device_setup.h"
#include "shell/layer_ts.h"
#include "shell/set_layer.h"

namespace qb {

namespace {
void setUpLanguage(Profile& profile) {
    profile.language_index =
        device_setup::languageClass(engine::Device::platform(), engine::Device::systemLanguage());
}

void setUpAspect(Profile& profile) {
    // A screen of 1080 x 1920 pixels gives about 1.78, between the limits 1.5 and 1.8, hence class
    // 0.
    const float ratio = device_setup::screenRatio(engine::Screen::width, engine::Screen::height);
    engine::Log::line("scrnRatio = " + engine::Fields::format(ratio));
    profile.devide_index = device_setup::aspectClass(ratio);
}
}  // namespace

void Main::awake() {
    engine::Time::targetFrameRate = 60;
    engine::Ads::provider().videoNetwork().initialize(session_.ads.video_net_id, false);
    profile::load(session_.profile);
    options::loadCurrent(session_.options);
    // Needs the loaded profile: is_sound is 0 in a new one, which would keep the music off.
    if (session_.profile.is_sound == 1 && as_bg) as_bg->play();
    setUpLanguage(session_.profile);
    setUpAspect(session_.profile);
}

void Main::btnStart() {
    engine::SceneManager::load("Story1");
}

void Main::btnSet() {
    if (!m_canvas) return;
    engine::Node* panel = engine::Resources::spawn("Pre/ui_set", *m_canvas);
    if (!panel) return;
    if (auto* set_layer = panel->get<SetLayer>()) set_layer->target_as = as_bg;
}

void Main::makeTS(engine::Node& to_layer, const std::string& t_str) {
    engine::Node* tip = engine::Resources::spawn("Pre/ts_layer", to_layer);
    // A failed spawn costs only the tip: ui_buy_message has stored its grant before it calls here.
    if (!tip) return;
    if (auto* layer = tip->get<LayerTS>()) layer->initStr(t_str);
}

}  // namespace qb
