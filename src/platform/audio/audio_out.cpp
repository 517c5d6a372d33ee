#include "platform/audio/audio_out.h"

#include <algorithm>

#include "platform/core/time.h"

namespace engine {

namespace {
struct Slot {
    std::unique_ptr<AudioOut> out = std::make_unique<SilentAudioOut>();
    unsigned generation = 0;
};
// Never destroyed: a scene unloaded at exit stops its sources' voices during static teardown, and
// a real output must be closed by its backend before the library shuts down, not by teardown.
Slot& slot() {
    static Slot* s = new Slot;
    return *s;
}
}  // namespace

AudioOut& AudioOut::current() {
    return *slot().out;
}

void AudioOut::install(std::unique_ptr<AudioOut> out) {
    slot().out = out ? std::move(out) : std::make_unique<SilentAudioOut>();
    ++slot().generation;
}

void AudioOut::reset() {
    install(nullptr);
}

unsigned AudioOut::generation() {
    return slot().generation;
}

bool SilentAudioOut::sounding(const Voice& v) const {
    if (v.pausedAt >= 0) return v.loop || v.pausedAt < v.endsAt;
    return v.loop || Time::realTime < v.endsAt;
}

void SilentAudioOut::pause(int voice, bool paused) {
    for (Voice& v : voices_) {
        if (v.id != voice || paused == (v.pausedAt >= 0)) continue;
        if (paused) {
            v.pausedAt = Time::realTime;
        } else {
            v.endsAt += Time::realTime - v.pausedAt;
            v.pausedAt = -1;
        }
    }
}

int SilentAudioOut::play(const AudioClip& clip, bool loop, float /*volume*/) {
    std::erase_if(voices_, [this](const Voice& v) { return !sounding(v); });
    voices_.push_back(Voice{nextVoice_, Time::realTime + clip.seconds(), loop});
    ++plays_;
    return nextVoice_++;
}

void SilentAudioOut::stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudioOut::isPlaying(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == voice && sounding(v); });
}

}  // namespace engine
