/*
 * Ties one voice of the current output to a component; the voice number is used only while the
 * output generation matches the one it was started under, so a replaced output never gets a stale
 * number.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio_out.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace engine {

void SoundSource::play() {
    // Runs before the lookup, so a missing clip still silences the previous sound.
    stop();
    const AudioClip* found = ClipLibrary::get(clip);
    if (!found) {
        Log::line("sound: no clip named \"" + clip + "\" (played by " + node().path() + ")");
        return;
    }
    voice_ = AudioOut::current().play(*found, loop, volume);
    outGeneration_ = AudioOut::generation();
    ++plays_;
}

void SoundSource::stop() {
    if (voice_ >= 0 && outGeneration_ == AudioOut::generation()) AudioOut::current().stop(voice_);
    voice_ = -1;
    paused_ = false;
}

void SoundSource::pause() {
    // A voice that has finished cannot be held, so isPaused() stays false for it.
    if (paused_ || !isPlaying()) return;
    AudioOut::current().pause(voice_, true);
    paused_ = true;
}

void SoundSource::resume() {
    if (!paused_) return;
    paused_ = false;
    if (voice_ >= 0 && outGeneration_ == AudioOut::generation())
        AudioOut::current().pause(voice_, false);
}

bool SoundSource::isPlaying() const {
    return !paused_ && voice_ >= 0 && outGeneration_ == AudioOut::generation() &&
           AudioOut::current().isPlaying(voice_);
}

void SoundSource::onDestroy() {
    stop();
}

}  // namespace engine
