// The pause panel of a run, and the settings panel opened over a fight.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "session/session.h"
#include "shell/layer_end.h"
#include "shell/set_layer.h"

namespace qb {

void Game::openPause() {
    // Not in the camp, and not over a fall: its sweep and the camp's return are already on.
    // At most one of the pause and the settings over a fight holds it.
    const bool inRun = visit.in_game_state && !run.frozen();
    if (!inRun || modes_.isOpen(BattleMode::Settings) || !modes_.open(BattleMode::Paused)) return;
    parts().pauseMenu.open(parts().pause);
}

void Game::answerPause(engine::PauseRequest::Ask ask) {
    using Ask = engine::PauseRequest::Ask;
    if (ask == Ask::Toggle && modes_.current() == BattleMode::Paused) return resumeFromPause();
    // A panel already holds the fight and shows when the player comes back.
    if (ask == Ask::FocusLost && BattleModes::isPanel(modes_.current())) return;
    openPause();
}

void Game::btnPause(int index) {
    if (!parts().pauseMenu.isOpen()) return;
    switch (index) {
        case 0:
            resumeFromPause();
            break;
        case 1:
            // Over the pause panel, which already holds the fight and its sounds; the mode
            // tells a pause key that the settings are on top.
            if (SetLayer* set = parts().menu.btnSet(); set && modes_.open(BattleMode::Settings))
                set->onClose = [this] { modes_.close(BattleMode::Settings); };
            break;
        case 2:
            resumeFromPause();
            goHome(session.profile);
            break;
        default:
            break;
    }
}

void Game::resumeFromPause() {
    modes_.close(BattleMode::Paused);
    parts().pauseMenu.resume(parts().pause);
}

void Game::btnSet() {
    SetLayer* set = parts().menu.btnSet();
    // In the camp nothing runs behind the panel; in a fight it would go on hitting the hero.
    if (!set || !visit.in_game_state || !modes_.open(BattleMode::Settings)) return;
    parts().pause.hold();
    set->onClose = [this] {
        modes_.close(BattleMode::Settings);
        parts().pause.release();
    };
}

}  // namespace qb
