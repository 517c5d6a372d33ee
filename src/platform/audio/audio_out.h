#pragma once
#include <memory>
#include <vector>

#include "platform/audio/clip.h"

namespace engine {

// Where sound goes: the SDL mixer in the real game, a silent clock-driven stand-in headless.
// Voices are numbered and a number is never given out twice by one output, so stopping a voice
// that ended long ago is harmless; a finished voice reports not playing.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual int play(const AudioClip& clip, bool loop, float volume) = 0;  // voice id, -1 if none
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual void pauseAll(bool paused) = 0;
    // Holds one voice where it is, or lets it go on from there.
    virtual void pause(int voice, bool paused) = 0;

    static AudioOut& current();
    static void install(std::unique_ptr<AudioOut> out);
    // Back to the silent stand-in.
    static void reset();
    // Changes with every install or reset, so that a voice number of an earlier output is never
    // sent to the current one.
    static unsigned generation();
};

// Silent output: a voice plays for its clip's length of Time::realTime (for ever when looping).
class SilentAudioOut : public AudioOut {
public:
    int play(const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void pauseAll(bool) override {}
    void pause(int voice, bool paused) override;
    int playCount() const { return plays_; }

private:
    struct Voice {
        int id = -1;
        double endsAt = 0;
        bool loop = false;
        double pausedAt = -1;  // when it was held; below 0 while it plays
    };
    bool sounding(const Voice& v) const;
    std::vector<Voice> voices_;  // started and not stopped; finished ones are dropped on play
    int nextVoice_ = 0;
    int plays_ = 0;
};

}  // namespace engine
