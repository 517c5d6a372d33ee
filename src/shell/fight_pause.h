#pragma once

namespace engine {
class SoundSource;
}

namespace qb {

// While a pop-up holds a fight still, the music and the charge's hum wait where they were.
class FightPause {
public:
    FightPause(engine::SoundSource& music, engine::SoundSource& hum) : music_(music), hum_(hum) {}

    void hold();
    void release();
    bool held() const { return held_; }

private:
    engine::SoundSource& music_;
    engine::SoundSource& hum_;
    bool held_ = false;
};

}  // namespace qb
