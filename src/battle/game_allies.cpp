// The allies: the video that counts toward an ally, and its reward.
#include "battle/game.h"
#include "battle/game_parts.h"

namespace qb {

namespace {
constexpr int kAllyRewardBase = 10;
}

void Game::btnHelpOpen_video(int index) {
    visit.video_index = index + kAllyRewardBase;
    ShowRewardBasedVideo();
}

void Game::helpOpen(int index) {
    parts().allies.helpOpen(index);
}

}  // namespace qb
