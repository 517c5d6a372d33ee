#pragma once
#include "session/profile.h"

namespace engine {
class SoundSource;
}

namespace qb {

// Moments of the fight that have a sound of their own and no part that owns them.
enum class SoundCue {
    WaveOut,   // the hero's energy wave bursts out
    EnemyHit,  // an enemy accepts a blow
    BossCast,  // a boss starts its attack
};

// Plays the cues' sounds while the sound is on. Sound only: nothing of the fight's state changes.
class SoundCues {
public:
    struct Nodes {
        engine::SoundSource& as_gong;
        engine::SoundSource& as_enemy_hit;
        engine::SoundSource& as_boss_skill;
    };

    SoundCues(Nodes nodes, const Profile& profile) : n_(nodes), profile_(profile) {}

    void play(SoundCue cue);

private:
    Nodes n_;
    const Profile& profile_;
};

}  // namespace qb
