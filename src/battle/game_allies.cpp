// The allies: the video that counts toward an ally, and its reward.
#include "battle/game.h"
#include "battle/game_parts.h"

namespace qb {

void Game::btnHelpOpen_video(int index) {
    visit.video_index = PendingReward::ally(index);
    ShowRewardBasedVideo();
}

void Game::helpOpen(int index) {
    parts().allies.helpOpen(index);
}

}  // namespace qb
