// The pause panel of a run.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "shell/layer_end.h"

namespace qb {

void Game::openPause() {
    // Not in the camp, and not over a fall: its sweep and the camp's return are already on.
    parts().pauseMenu.open(visit.in_game_state && !run.frozen(), parts().pause);
}

void Game::btnPause(int index) {
    if (!parts().pauseMenu.isOpen()) return;
    switch (index) {
        case 0:
            parts().pauseMenu.resume(parts().pause);
            break;
        case 1:
            // Over the pause panel, which already holds the fight.
            parts().menu.btnSet();
            break;
        case 2:
            parts().pauseMenu.resume(parts().pause);
            goHome();
            break;
        default:
            break;
    }
}

}  // namespace qb
