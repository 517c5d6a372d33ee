// Rewarded videos: what the pending reward pays, and when.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "session/session.h"
#include "skills/chou_layer.h"

namespace qb {

void Game::HandleRewardBasedVideoRewarded() {
    switch (visit.video_index.kind()) {
        case RewardKind::HeartSlot:
            addMaxHp();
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
            helpOpen(visit.video_index.allyIndex());
            break;
        case RewardKind::Currency:
            ui_buy_message(0);  // whichever offer was pressed
            break;
        case RewardKind::None:
            break;
    }
}

void Game::HandleRewardBasedVideoClosed() {
    RequestRewardBasedVideo();
    const RewardKind kind = visit.video_index.kind();
    if (visit.video_success1 && kind == RewardKind::BothSkills) getAllSkill();
    if (visit.video_success1 && kind == RewardKind::Chou)
        wires_.chou_layer->get<ChouLayer>()->makeChou();
    if (session.profile.is_sound == 1) wires_.as_bg->play();
}

}  // namespace qb
