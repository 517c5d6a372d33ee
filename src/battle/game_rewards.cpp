// Rewarded videos: the buttons that ask for one with its reward, what the pending reward pays,
// and when.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "session/session.h"
#include "skills/chou_layer.h"

namespace qb {

void Game::btnVideo_addhp() {
    visit.video_index = PendingReward::heartSlot();
    ShowRewardBasedVideo();
}

void Game::btnHelpOpen_video(int index) {
    visit.video_index = PendingReward::ally(index);
    ShowRewardBasedVideo();
}

void Game::gameChou() {
    visit.video_index = PendingReward::chou();
    visit.video_success1 = false;
    ShowRewardBasedVideo();
}

bool Game::btnRelive_video() {
    visit.video_index = PendingReward::relive();
    if (!parts().ads.ShowRewardBasedVideo(n_->other2_layer)) return false;
    n_->as_bg.stop();
    return true;
}

void Game::ShowRewardBasedVideo() {
    if (parts().ads.ShowRewardBasedVideo(n_->other2_layer)) n_->as_bg.stop();
}

void Game::HandleRewardBasedVideoRewarded() {
    switch (visit.video_index.kind()) {
        case RewardKind::HeartSlot:
            parts().health.addMaxHp();
            break;
        case RewardKind::BothSkills:
            // Paid when the video closes, or by the next card taken if it never does.
            visit.video_success1 = true;
            break;
        case RewardKind::Chou:
            // Paid when the video closes; kept in the store until the draw lands.
            visit.video_success1 = true;
            ChouLayer::oweDraw();
            break;
        case RewardKind::Ally:
            parts().allies.helpOpen(visit.video_index.allyIndex());
            break;
        case RewardKind::Currency:
            parts().buy.ui_buy_message(0);  // whichever offer was pressed
            break;
        case RewardKind::Relive:
            if (run.in_relive_state) videoRelive();
            break;
        case RewardKind::None:
            break;
    }
}

void Game::HandleRewardBasedVideoClosed() {
    parts().ads.RequestRewardBasedVideo();
    const RewardKind kind = visit.video_index.kind();
    if (visit.video_success1 && kind == RewardKind::BothSkills) getAllSkill();
    if (visit.video_success1 && kind == RewardKind::Chou) n_->chou_layer.makeChou();
    // A revival video left before its end: the panel is gone, so the run ends.
    if (kind == RewardKind::Relive && run.in_relive_state) btnRelive_close();
    if (session.profile.is_sound == 1) n_->as_bg.play();
}

}  // namespace qb
