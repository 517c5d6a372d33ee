#pragma once
#include <string>

#include "session/ad_settings.h"
#include "session/player_options.h"
#include "session/profile.h"
#include "session/run_skills.h"
#include "session/run_state.h"

namespace qb {

// The ids the game asks the ad services for; the driver may set them ("Main.ads_app_id").
struct AdIds {
    std::string app_id = ad_settings::app_id;
    std::string inser_unit = ad_settings::inser_unit;
    std::string video_unit = ad_settings::video_unit;
    std::string video_net_id = ad_settings::video_net_id;
};

// Everything of a session of play that outlives a scene load: made once by the app and handed by
// reference to the scenes, parts and actors that read it, so a test starts from a fresh one and a
// replay hashes one object.
struct Session {
    Profile profile;
    RunState run;
    RunSkills skills;
    PlayerOptions options;
    AdIds ads;
};

}  // namespace qb
