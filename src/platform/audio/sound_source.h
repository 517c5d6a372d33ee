#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {

// A sound on a node: play() starts its clip from the beginning (stopping its previous voice).
class SoundSource : public Component {
public:
    std::string clip;  // ClipLibrary name
    bool loop = false;
    float volume = 1;

    void play();
    void stop();
    bool isPlaying() const;
    int playCount() const { return plays_; }
    void onDestroy() override;

private:
    int voice_ = -1;
    int plays_ = 0;
};

}  // namespace engine
