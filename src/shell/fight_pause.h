#pragma once

namespace engine {
class SoundSource;
}

namespace qb {

// A pop-up opened during a fight holds it still: no step runs, and the music and the charge's hum
// wait where they were.
// Letting go gives back the time scale it found, which a skill offer or a taunt may have set to 0.
class FightPause {
public:
    FightPause(engine::SoundSource& music, engine::SoundSource& hum) : music_(music), hum_(hum) {}

    void hold();
    void release();
    bool held() const { return held_; }

private:
    engine::SoundSource& music_;
    engine::SoundSource& hum_;
    float previousScale_ = 1;
    bool held_ = false;
};

}  // namespace qb
