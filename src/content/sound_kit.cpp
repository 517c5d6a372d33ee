/*
 * Shapes raw sample buffers for the sound recipes. The envelope, decay and filter rewrite a buffer
 * in place, while addNotes plucks each note, fades its end and mixes it into the buffer it is
 * given.
 */
#include "content/sound_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"

namespace qb::sounds::kit {

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880.
float midiHz(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

void envelope(Samples& s, float attack, float release) {
    const auto a = static_cast<std::size_t>(attack * kRate);
    const auto r = static_cast<std::size_t>(release * kRate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float g = 1;
        if (i < a) g = static_cast<float>(i) / static_cast<float>(a);
        const std::size_t left = s.size() - i;
        // Where the two ramps overlap the lower gain wins. A ramp of zero length is skipped, so
        // nothing divides by zero.
        if (left < r) g = std::min(g, static_cast<float>(left) / static_cast<float>(r));
        s[i] *= g;
    }
}

void decay(Samples& s, float rate) {
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= std::exp(-rate * static_cast<float>(i) / kRate);
}

void lowPass(Samples& s, float cutoffHz) {
    const float k = 1.0f - std::exp(-6.2831853f * cutoffHz / kRate);
    float y = 0;
    // y carries the filter's state from one sample to the next, so the order matters.
    for (float& x : s) x = y += k * (x - y);
}

void addNotes(Samples& out, std::initializer_list<Note> notes, float beatSeconds, float damping,
              unsigned seed) {
    for (const Note& n : notes) {
        // Each note takes the next seed, so a recipe's notes use a run of seeds from the one
        // given.
        auto string = engine::synth::pluck(midiHz(n.midi), n.ring, kRate, damping, seed++);
        // Damped rather than cut where the note stops ringing.
        envelope(string, 0, std::min(0.3f, n.ring * 0.4f));
        engine::synth::mix(out, string, n.beat * beatSeconds, kRate, n.gain);
    }
}

}  // namespace qb::sounds::kit
