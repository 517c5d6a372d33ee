#pragma once
#include <initializer_list>
#include <vector>

#include "platform/audio/clip.h"

// What the sound recipe files share: the rate, notes and envelopes.
namespace qb::sounds::kit {

using Samples = std::vector<float>;
inline constexpr int kRate = 44100;

float midiHz(int note);
// A fade-in and fade-out over the first and last seconds given, against clicks.
void envelope(Samples& s, float attack, float release);
// Multiplies by exp(-rate * t): the ring of a struck thing.
void decay(Samples& s, float rate);
// One-pole low-pass: softens noise into a rush instead of a hiss.
void lowPass(Samples& s, float cutoffHz);

// One plucked note: when (in beats), MIDI note, gain, seconds it rings.
struct Note {
    float beat;
    int midi;
    float gain;
    float ring;
};
void addNotes(Samples& out, std::initializer_list<Note> notes, float beatSeconds, float damping,
              unsigned seed);

}  // namespace qb::sounds::kit

// The battle's effects (sounds_fight.cpp).
namespace qb::sounds::fight {

engine::AudioClip heartLost();
engine::AudioClip kill();
engine::AudioClip levelClear();
engine::AudioClip chargeRise();
engine::AudioClip chargeHold();
engine::AudioClip chargeFull();
engine::AudioClip waveRelease();
engine::AudioClip enemyHit();
engine::AudioClip bossCast();

}  // namespace qb::sounds::fight
