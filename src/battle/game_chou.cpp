// The mastery draw's video: the panel asks, the closed video pays (game_rewards.cpp).
#include "battle/game.h"

namespace qb {

void Game::gameChou() {
    visit.video_index = PendingReward::chou();
    visit.video_success1 = false;
    ShowRewardBasedVideo();
}

}  // namespace qb
