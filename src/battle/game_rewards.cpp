// Rewarded videos: what the pending reward code pays, and when.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/audio/sound_source.h"
#include "shell/main.h"

namespace qb {

namespace {
constexpr int kRewardHeartSlot = 0, kRewardBothSkills = 1;
constexpr int kRewardCurrency = CurrencyOffer::kRewardCode;
}  // namespace

void Game::HandleRewardBasedVideoRewarded() {
    switch (visit.video_index) {
        case kRewardHeartSlot:
            addMaxHp();
            break;
        case kRewardBothSkills:
            visit.video_success1 = true;
            break;
        case kRewardCurrency:
            ui_buy_message(0);  // whichever offer was pressed
            break;
        default:
            break;
    }
}

void Game::HandleRewardBasedVideoClosed() {
    RequestRewardBasedVideo();
    if (visit.video_success1 && visit.video_index == kRewardBothSkills) getAllSkill();
    if (Main::profile.is_sound == 1) wires_.as_bg->play();
}

}  // namespace qb
