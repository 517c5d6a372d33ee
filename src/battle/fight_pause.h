#pragma once

namespace engine {
class SoundSource;
}

namespace qb {

// A pop-up opened during a fight holds it still: no step runs and the music waits where it was.
// Letting go gives back the time scale it found, which a skill offer or a taunt may have set to 0.
class FightPause {
public:
    explicit FightPause(engine::SoundSource& music) : music_(music) {}

    void hold();
    void release();
    bool held() const { return held_; }

private:
    engine::SoundSource& music_;
    float previousScale_ = 1;
    bool held_ = false;
};

}  // namespace qb
