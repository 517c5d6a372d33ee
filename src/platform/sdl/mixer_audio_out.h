#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_out.h"
#include "platform/audio/limiter.h"

namespace engine::sdl {

// Sound through SDL_mixer: each clip is converted to the device's format once, on its first play,
// and kept as a chunk; a voice is a mixer channel, known by an id that stops matching once the
// channel has moved on to another sound. The mix passes through a limiter (16-bit devices, which
// is what the device is opened as), so that voices sounding together never clip.
class MixerAudioOut : public AudioOut {
public:
    static constexpr int kChannels = 32;

    // Opens the audio device; null, with a log line, when there is none.
    static std::unique_ptr<MixerAudioOut> open();
    // open() without the log line, for a thread of its own: the device, or why there is none.
    struct Opening {
        std::unique_ptr<MixerAudioOut> out;
        std::string failure;
    };
    static Opening openQuietly();
    // The device of an opening, with its failure, if any, written to the log.
    static std::unique_ptr<MixerAudioOut> logged(Opening opened);
    ~MixerAudioOut() override;

    int play(const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void pauseAll(bool paused) override;
    void pause(int voice, bool paused) override;

private:
    struct Converted {
        const std::int16_t* source = nullptr;  // to notice a clip replaced at the same address
        std::size_t sourceCount = 0;
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudioOut(int rate, std::uint16_t format, int channels);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int channelOf(int voice) const;
    bool limited() const;
    // SDL_mixer's post-mix hook, on the audio thread: the only user of limiter_.
    static void limit(void* self, std::uint8_t* stream, int bytes);

    int rate_;
    std::uint16_t format_;
    int channels_;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::vector<int> channelVoice_;
    int nextVoice_ = 1;
    Limiter limiter_;
};

}  // namespace engine::sdl
