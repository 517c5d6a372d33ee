/*
 * Pauses and resumes both sounds together; held_ makes a repeated hold or release do nothing.
 */
#include "shell/fight_pause.h"

#include "platform/audio/sound_source.h"

namespace qb {

void FightPause::hold() {
    if (held_) return;
    held_ = true;
    music_.pause();
    hum_.pause();
}

void FightPause::release() {
    if (!held_) return;
    held_ = false;
    music_.resume();
    hum_.resume();
}

}  // namespace qb
