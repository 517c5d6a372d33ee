/*
 * Plays clips on SDL_mixer channels and hands out voice ids for them. Opening reads back the
 * device's real format, which chunkFor() converts clips to and which decides whether the limiter
 * hook is installed. play() gets the cached chunk, starts it on a free channel and records a fresh
 * id for that channel; the calls that take a voice look the id up again through channelOf(). The
 * hook runs on SDL's audio thread, so it must be detached before the object goes away.
 */
#include "platform/sdl/mixer_audio_out.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace engine::sdl {

std::unique_ptr<MixerAudioOut> MixerAudioOut::open() {
    return logged(openQuietly());
}

std::unique_ptr<MixerAudioOut> MixerAudioOut::logged(Opening opened) {
    if (!opened.failure.empty()) Log::line(opened.failure);
    return std::move(opened.out);
}

MixerAudioOut::Opening MixerAudioOut::openQuietly() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {nullptr,
                std::string("sound: no audio device (") + SDL_GetError() + "); playing silently"};
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The audio subsystem stays up: shutting it down waits on the driver's thread for about
        // a tenth of a second, and the game plays silently for the rest of the run anyway.
        return {nullptr, std::string("sound: cannot open the audio device (") + Mix_GetError() +
                             "); playing silently"};
    }
    int rate = 0, channels = 0;
    std::uint16_t format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioOut> out(new MixerAudioOut(rate, format, channels));
    // The hook keeps a raw pointer to the object, which stays valid when the unique_ptr is moved
    // to the caller.
    if (out->limited()) Mix_SetPostMix(&MixerAudioOut::limit, out.get());
    return {std::move(out), {}};
}

void MixerAudioOut::limit(void* self, std::uint8_t* stream, int bytes) {
    auto& out = *static_cast<MixerAudioOut*>(self);
    // A frame is one sample per channel: 4096 bytes of 16-bit stereo make 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / sizeof(std::int16_t) /
                        static_cast<std::size_t>(out.channels_);
    out.limiter_.process(reinterpret_cast<std::int16_t*>(stream), frames, out.channels_);
}

MixerAudioOut::MixerAudioOut(int rate, std::uint16_t format, int channels)
    : rate_(rate),
      format_(format),
      channels_(channels),
      channelVoice_(kChannels, 0),
      limiter_(rate) {}

// limit() reads the stream as native 16-bit samples and divides by the channel count, so any other
// format must go without the hook.
bool MixerAudioOut::limited() const {
    return format_ == AUDIO_S16SYS && channels_ > 0;
}

MixerAudioOut::~MixerAudioOut() {
    // Teardown order matters: the hook goes first because it uses this object, then the channels
    // stop before the chunks they play are freed, and the device closes last.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioOut::chunkFor(const AudioClip& clip) {
    Converted& c = chunks_[&clip];
    if (c.chunk && c.source == clip.samples.data() && c.sourceCount == clip.samples.size())
        return c.chunk;
    if (c.chunk) Mix_FreeChunk(c.chunk);
    // Clearing the entry means that a failed conversion leaves no chunk behind, so the next play
    // of the clip tries again.
    c = {};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.rate, format_,
                          static_cast<std::uint8_t>(channels_), rate_) < 0) {
        Log::line(std::string("sound: cannot convert a clip: ") + SDL_GetError());
        return nullptr;
    }
    cvt.len = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
    // SDL converts in place, so the buffer needs room for the largest intermediate stage, and is
    // cut to the result afterwards. For example, 1000 mono samples take 2000 bytes, and 4000 once
    // they are stereo at the same rate and format.
    c.bytes.resize(static_cast<std::size_t>(cvt.len) * std::max(cvt.len_mult, 1));
    std::memcpy(c.bytes.data(), clip.samples.data(), static_cast<std::size_t>(cvt.len));
    cvt.buf = c.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::line(std::string("sound: cannot convert a clip: ") + SDL_GetError());
        return nullptr;
    }
    c.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into `bytes` without copying, so the buffer must stay untouched for as long
    // as the chunk exists.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
    c.source = clip.samples.data();
    c.sourceCount = clip.samples.size();
    return c.chunk;
}

int MixerAudioOut::play(const AudioClip& clip, bool loop, float volume) {
    if (clip.samples.empty()) return -1;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel is busy
    // With the limiter on the bus, voices go in at its headroom and it makes the level up again.
    const float level = std::clamp(volume, 0.0f, 1.0f) * (limited() ? Limiter::kHeadroom : 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    channelVoice_[channel] = nextVoice_;
    return nextVoice_++;
}

int MixerAudioOut::channelOf(int voice) const {
    // Ids start at 1 and 0 marks a channel that has not been used yet, so 0 must not be searched
    // for. A reused channel holds the newer id, which makes the older voice yield -1.
    if (voice <= 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioOut::stop(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioOut::isPlaying(int voice) const {
    const int channel = channelOf(voice);
    // A finished sound leaves its id on the channel, so the mixer has to be asked as well. It
    // counts a paused channel as playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioOut::pause(int voice, bool paused) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

// Channel -1 addresses all channels, so resuming here also resumes a voice that was paused singly
// through pause().
void MixerAudioOut::pauseAll(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine::sdl
