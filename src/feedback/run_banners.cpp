/*
 * Builds the level titles and hands them to the banner; game_level counts from 0, so 0 reads as
 * level 1.
 */
#include "feedback/run_banners.h"

#include <string>

#include "feedback/banner.h"

namespace qb {

void RunBanners::levelBegins(int game_level, bool is_boss) {
    const std::string title = "第" + std::to_string(static_cast<long long>(game_level) + 1) + "關";
    banner_.show(is_boss ? title + "\n守關高手" : title);
}

void RunBanners::levelCleared() {
    banner_.show("過關！");
}

}  // namespace qb
