/*
 * Makes Main's class-level fields reachable by name. The profile publishes its whole field list in
 * one call, while the constant is formatted to text and the strings are registered by address.
 */
#include "shell/main_fields.h"

#include "platform/core/fields.h"
#include "shell/main.h"

namespace qb {

void registerMainFields() {
    using engine::Fields;
    Profile::fields().publish("Main", [] { return &Main::profile; });
    Fields::add("Main.SKILL_NUM", [] { return Fields::format(Main::SKILL_NUM); });
    Fields::addString("Main.ads_app_id", &Main::ads_app_id);
    Fields::addString("Main.ads_inser_unit", &Main::ads_inser_unit);
    Fields::addString("Main.ads_video_unit", &Main::ads_video_unit);
    Fields::addString("Main.video_net_id", &Main::video_net_id);
}

}  // namespace qb
