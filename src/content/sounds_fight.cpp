// The battle's effects. Each has a pitch range and shape of its own so that a player tells them
// apart in a crowded fight: the charge is a low hum under the music, the full gauge and the clear
// are bright and tonal, blows are short and low, the boss's cast is dark and slow.
#include <cmath>
#include <utility>

#include "content/sound_kit.h"
#include "platform/audio/synth.h"

namespace qb::sounds::fight {

namespace {
using namespace kit;
namespace synth = engine::synth;

constexpr float kTwoPi = 6.2831853f;

// A glide, or a steady sine without any fade when the pitch holds, so that a loop of whole cycles
// joins without a seam.
Samples glide(float fromHz, float toHz, float seconds) {
    return fromHz == toHz ? synth::tone(fromHz, seconds, kRate, 0, 0)
                          : synth::sweep(fromHz, toHz, seconds, kRate);
}

// The charge's voice: a fundamental with a soft octave and twelfth, breathing at `tremoloHz`.
Samples hum(float fromHz, float toHz, float seconds, float tremoloHz) {
    Samples s;
    synth::mix(s, glide(fromHz, toHz, seconds), 0, kRate, 1);
    synth::mix(s, glide(2 * fromHz, 2 * toHz, seconds), 0, kRate, 0.35f);
    synth::mix(s, glide(3 * fromHz, 3 * toHz, seconds), 0, kRate, 0.12f);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= 0.85f + 0.15f * std::cos(kTwoPi * tremoloHz * static_cast<float>(i) / kRate);
    return s;
}

// A struck metal partial: sine with a sharp attack and an exponential ring.
Samples bell(float hz, float seconds, float ringRate) {
    Samples s = synth::tone(hz, seconds, kRate, 0.002f, 0.05f);
    decay(s, ringRate);
    return s;
}

// A soft rush of air: low-passed noise swelling over `swell` seconds and dying away.
Samples rush(float seconds, float swell, float cutoffHz, unsigned seed) {
    Samples s = synth::noise(seconds, kRate, 0, seed);
    lowPass(s, cutoffHz);
    lowPass(s, cutoffHz);
    envelope(s, swell, seconds - swell);
    return s;
}

// A falling sine with a fast attack: the body of every blow.
Samples thump(float fromHz, float toHz, float seconds) {
    Samples s = synth::sweep(fromHz, toHz, seconds, kRate);
    envelope(s, 0.002f, seconds * 0.85f);
    return s;
}

// A sine gliding from one pitch to another, faded in and out over the seconds given.
struct Sweep {
    float fromHz, toHz, seconds, attack, release;
};

void addSweep(Samples& s, const Sweep& sweep, float at, float gain) {
    Samples glide = synth::sweep(sweep.fromHz, sweep.toHz, sweep.seconds, kRate);
    envelope(glide, sweep.attack, sweep.release);
    synth::mix(s, glide, at, kRate, gain);
}

// The held hum's pitch (A3, the mode's fifth, so it sits under the music without a clash; a
// phone's speaker still carries it): the rise ends there and the loop holds it.
constexpr float kHumHz = 220;
constexpr float kHumTremoloHz = 4;
constexpr float kHumPeak = 0.06f;

}  // namespace

engine::AudioClip chargeRise() {
    // Half a second from an octave below up to the held pitch, swelling as it climbs; a short
    // tail fades under the held loop, which starts as the rise reaches its top.
    constexpr float kRise = 0.5f, kTail = 0.08f;
    Samples s = hum(kHumHz / 2, kHumHz, kRise, kHumTremoloHz);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(i) / s.size();
    Samples tail = hum(kHumHz, kHumHz, kTail, kHumTremoloHz);
    envelope(tail, 0, kTail);
    synth::mix(s, tail, kRise, kRate, 1);
    envelope(s, 0.01f, 0);
    return synth::toClip(s, kRate, kHumPeak);
}

engine::AudioClip chargeHold() {
    // One second holds whole cycles of the pitch and of the tremolo, so the loop has no seam.
    return synth::toClip(hum(kHumHz, kHumHz, 1.0f, kHumTremoloHz), kRate, kHumPeak);
}

engine::AudioClip chargeFull() {
    // A high bell on A6 with its inharmonic partials over a plucked A5: bright, short, alone in
    // its register.
    Samples s;
    synth::mix(s, bell(midiHz(93), 0.7f, 7), 0, kRate, 0.6f);
    synth::mix(s, bell(midiHz(93) * 2.76f, 0.4f, 12), 0, kRate, 0.2f);
    synth::mix(s, bell(midiHz(93) * 5.4f, 0.2f, 20), 0, kRate, 0.08f);
    addNotes(s, {{0, 81, 0.5f, 0.7f}}, 1, 0.997f, 500);
    return synth::toClip(s, kRate, 0.6f);
}

engine::AudioClip waveRelease() {
    // A deep boom under a rush of air that swells and sweeps outward with the ring.
    Samples s;
    synth::mix(s, thump(150, 45, 0.45f), 0, kRate, 1);
    synth::mix(s, rush(0.5f, 0.06f, 1500, 21), 0, kRate, 2.2f);
    addSweep(s, {900, 260, 0.35f, 0.05f, 0.28f}, 0.02f, 0.3f);
    return synth::toClip(s, kRate, 0.47f);
}

engine::AudioClip enemyHit() {
    // A tight smack: a short falling knock and a click of bright noise, over in a tenth of a
    // second so that a wave striking many fighters stays clean.
    Samples s;
    synth::mix(s, thump(380, 140, 0.1f), 0, kRate, 1);
    auto click = synth::noise(0.02f, kRate, 180, 23);
    synth::mix(s, click, 0, kRate, 0.6f);
    return synth::toClip(s, kRate, 0.34f);
}

engine::AudioClip kill() {
    // The fighter drops: a low thud, a falling fifth on the strings (A4 to D4) and a soft puff
    // of the death cloud.
    Samples s;
    synth::mix(s, thump(200, 50, 0.3f), 0, kRate, 1);
    addNotes(s, {{0, 69, 0.55f, 0.35f}, {1, 62, 0.6f, 0.45f}}, 0.07f, 0.995f, 600);
    synth::mix(s, rush(0.3f, 0.03f, 500, 25), 0, kRate, 1.5f);
    return synth::toClip(s, kRate, 0.42f);
}

engine::AudioClip heartLost() {
    // Two dull beats of a heart and a sinking tone from F4 to D4: the hero is hurt.
    Samples s;
    synth::mix(s, thump(120, 50, 0.16f), 0, kRate, 1);
    synth::mix(s, thump(110, 45, 0.2f), 0.17f, kRate, 0.8f);
    addSweep(s, {midiHz(65), midiHz(62), 0.45f, 0.02f, 0.35f}, 0.02f, 0.35f);
    return synth::toClip(s, kRate, 0.36f);
}

engine::AudioClip bossCast() {
    // Dark and slow: two low tones (D3 and a little above) beating against each other, with a
    // menacing rise above them.
    Samples s;
    for (auto [hz, gain] : {std::pair{146.8f, 0.6f}, {154.0f, 0.45f}, {293.7f, 0.25f}}) {
        auto drone = synth::tone(hz, 0.8f, kRate, 0.12f, 0.4f);
        synth::mix(s, drone, 0, kRate, gain);
    }
    addSweep(s, {300, 700, 0.6f, 0.25f, 0.3f}, 0.1f, 0.18f);
    return synth::toClip(s, kRate, 0.4f);
}

engine::AudioClip levelClear() {
    // A rising arpeggio up the scale to the high tonic, with the low tonic under its last note.
    Samples s;
    addNotes(s,
             {{0, 74, 0.7f, 0.9f},
              {1, 78, 0.7f, 0.9f},
              {2, 81, 0.75f, 0.9f},
              {3, 86, 0.9f, 1.2f},
              {3.02f, 74, 0.4f, 1.2f}},
             0.09f, 0.996f, 200);
    return synth::toClip(s, kRate, 0.75f);
}

}  // namespace qb::sounds::fight
