/*
 * Shows and hides the pause panel, whose active flag is the only state: checking it keeps repeated
 * calls from holding or releasing the fight twice.
 */
#include "shell/pause_menu.h"

#include "platform/core/node.h"
#include "shell/fight_pause.h"

namespace qb {

void PauseMenu::open(FightPause& hold) {
    if (isOpen()) return;
    hold.hold();
    panel_.setActive(true);
}

void PauseMenu::resume(FightPause& hold) {
    if (!isOpen()) return;
    panel_.setActive(false);
    hold.release();
}

bool PauseMenu::isOpen() const {
    return panel_.activeSelf();
}

}  // namespace qb
