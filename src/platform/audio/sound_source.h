#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {

// A sound on a node: play() starts its clip from the beginning (stopping its previous voice).
// A clip missing from the ClipLibrary is a log line and no sound. The voice stops when the node
// is destroyed or its scene unloaded.
class SoundSource : public Component {
public:
    std::string clip;  // ClipLibrary name
    bool loop = false;
    float volume = 1;

    void play();
    void stop();
    // Holds the voice where it is; resume() goes on from there. A play() or stop() ends the hold.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Sounding now: started, not finished and not held.
    bool isPlaying() const;
    // Plays that reached the output (a missing clip does not count).
    int playCount() const { return plays_; }
    void onDestroy() override;

private:
    int voice_ = -1;
    unsigned outGeneration_ = 0;  // AudioOut::generation() when voice_ started
    int plays_ = 0;
    bool paused_ = false;
};

}  // namespace engine
