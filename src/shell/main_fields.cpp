/*
 * Publishes the session's profile, the skill count and the ad ids as named fields; the getter and
 * the string addresses point into the session, so it must outlive their use.
 */
#include "shell/main_fields.h"

#include "platform/core/fields.h"
#include "session/session.h"
#include "shell/main.h"

namespace qb {

void registerMainFields(Session& session) {
    using engine::Fields;
    Profile::fields().publish("Main", [&session] { return &session.profile; });
    Fields::add("Main.SKILL_NUM", [] { return Fields::format(Main::SKILL_NUM); });
    Fields::addString("Main.ads_app_id", &session.ads.app_id);
    Fields::addString("Main.ads_inser_unit", &session.ads.inser_unit);
    Fields::addString("Main.ads_video_unit", &session.ads.video_unit);
    Fields::addString("Main.video_net_id", &session.ads.video_net_id);
}

}  // namespace qb
