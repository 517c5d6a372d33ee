#include "shell/main_fields.h"

#include "platform/core/fields.h"
#include "shell/main.h"

namespace qb {

void registerMainFields() {
    using engine::Fields;
    Fields::addInt("Main.devide_index", &Main::devide_index);
    Fields::addInt("Main.first_info", &Main::first_info);
    Fields::addInt("Main.first_game", &Main::first_game);
    Fields::addInt("Main.total_nei", &Main::total_nei);
    Fields::addInt("Main.is_sound", &Main::is_sound);
    Fields::addInt("Main.is_zhendong", &Main::is_zhendong);
    Fields::addInt("Main.role_hp", &Main::role_hp);
    Fields::addInt("Main.role_max_hp", &Main::role_max_hp);
    Fields::addInt("Main.role_gong_atk", &Main::role_gong_atk);
    Fields::add("Main.SKILL_NUM", [] { return Fields::format(Main::SKILL_NUM); });
    Fields::addInt("Main.total_book_num", &Main::total_book_num);
    Fields::addIntArray("Main.skill_advance_lv", Main::skill_advance_lv.data(), Main::SKILL_NUM);
    Fields::addIntArray("Main.role_skill_lv", Main::role_skill_lv.data(),
                        static_cast<int>(Main::role_skill_lv.size()));
    Fields::addIntArray("Main.role_help_open", Main::role_help_open.data(),
                        static_cast<int>(Main::role_help_open.size()));
    Fields::addInt("Main.help_open_video_count", &Main::help_open_video_count);
    Fields::addInt("Main.help_open_video_count2", &Main::help_open_video_count2);
    Fields::addInt("Main.language_index", &Main::language_index);
    Fields::addString("Main.ads_app_id", &Main::ads_app_id);
    Fields::addString("Main.ads_inser_unit", &Main::ads_inser_unit);
    Fields::addString("Main.ads_video_unit", &Main::ads_video_unit);
    Fields::addString("Main.video_net_id", &Main::video_net_id);
}

}  // namespace qb
