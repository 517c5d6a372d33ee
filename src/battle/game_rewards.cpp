// Rewarded videos: what the pending reward code pays, and when.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "shell/main.h"
#include "skills/chou_layer.h"

namespace qb {

namespace {
constexpr int kRewardHeartSlot = 0, kRewardBothSkills = 1;
// 10 and 11 are the ally's index plus 10, as btnHelpOpen_video sets them; 20 comes from gameChou.
constexpr int kRewardHealerVideo = 10, kRewardShieldVideo = 11, kRewardChou = 20;
constexpr int kRewardCurrency = CurrencyOffer::kRewardCode;
}  // namespace

void Game::HandleRewardBasedVideoRewarded() {
    switch (visit.video_index) {
        case kRewardHeartSlot:
            addMaxHp();
            break;
        case kRewardBothSkills:
        case kRewardChou:
            // Remembers that the video was watched, for HandleRewardBasedVideoClosed to pay once
            // it is off the screen.
            visit.video_success1 = true;
            break;
        case kRewardHealerVideo:
            helpOpen(0);
            break;
        case kRewardShieldVideo:
            helpOpen(1);
            break;
        case kRewardCurrency:
            ui_buy_message(0);  // whichever offer was pressed
            break;
        default:
            break;
    }
}

// The code and the flag must both match for a payment here. gameChou clears video_success1 before
// asking, so a draw video closed early yields nothing.
void Game::HandleRewardBasedVideoClosed() {
    RequestRewardBasedVideo();
    if (visit.video_success1 && visit.video_index == kRewardBothSkills) getAllSkill();
    if (visit.video_success1 && visit.video_index == kRewardChou)
        wires_.chou_layer->get<ChouLayer>()->makeChou();
    if (Main::profile.is_sound == 1) wires_.as_bg->play();
}

}  // namespace qb
