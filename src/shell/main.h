#pragma once
#include <array>
#include <string>

#include "platform/core/component.h"
#include "shell/ad_settings.h"
#include "shell/profile.h"

namespace engine {
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

// The title scene's controller; its class-level fields are the player's profile, alive for the
// whole process and written through to the preference store key by key.
class Main : public engine::Component {
public:
    static constexpr int SKILL_NUM = Profile::SKILL_NUM;

    static inline Profile profile;
    static inline std::string ads_app_id = ad_settings::app_id;
    static inline std::string ads_inser_unit = ad_settings::inser_unit;
    static inline std::string ads_video_unit = ad_settings::video_unit;
    static inline std::string video_net_id = ad_settings::video_net_id;

    // Scene references.
    engine::Node* m_canvas = nullptr;
    engine::SoundSource* as_bg = nullptr;

    void awake() override;  // the title scene's start-up
    void btnStart();
    void btnSet();
    static void makeTS(engine::Node& to_layer, const std::string& t_str);

    // Reads every profile key from the preference store, in the order of the key table.
    static void loadProfile();
    // Every class-level field back to its value before any load (tests).
    static void resetStatics();
};

}  // namespace qb
