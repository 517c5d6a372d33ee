/*
 * Sends each cue to the one sound source bound to it, and stays silent unless the profile's sound
 * flag is exactly 1.
 */
#include "feedback/sound_cues.h"

#include "platform/audio/sound_source.h"

namespace qb {

void SoundCues::play(SoundCue cue) {
    if (profile_.is_sound != 1) return;
    switch (cue) {
        case SoundCue::WaveOut:
            n_.as_gong.play();
            break;
        case SoundCue::EnemyHit:
            n_.as_enemy_hit.play();
            break;
        case SoundCue::BossCast:
            n_.as_boss_skill.play();
            break;
    }
}

}  // namespace qb
