#include "shell/fight_pause.h"

#include "platform/audio/sound_source.h"
#include "platform/core/time.h"

namespace qb {

void FightPause::hold() {
    if (held_) return;
    held_ = true;
    previousScale_ = engine::Time::timeScale;
    engine::Time::timeScale = 0;
    music_.pause();
    hum_.pause();
}

void FightPause::release() {
    if (!held_) return;
    held_ = false;
    engine::Time::timeScale = previousScale_;
    music_.resume();
    hum_.resume();
}

}  // namespace qb
