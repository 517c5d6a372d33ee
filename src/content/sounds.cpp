// Sound recipes: plucked-string (Karplus-Strong) music in the pentatonic gong mode on D, the
// camp's effects, and the registration of every clip (the battle's effects: sounds_fight.cpp).
#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "content/sound_kit.h"
#include "content/sound_names.h"
#include "platform/audio/clip.h"
#include "platform/audio/synth.h"

namespace qb::sounds {

namespace {
namespace sn = sound_names;
using namespace kit;

// Rounds to the nearest sample instead of cutting off, so a product a hair under a whole number
// does not lose one. The title's 16 beats at 84 a minute come to 504000 samples.
std::size_t samplesFor(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Three plucked layers are added into one buffer, with note times in beats. The different seeds,
// 11, 31 and 51, belong to the layers.
engine::AudioClip titleMusic() {
    constexpr float kBeat = 60.0f / 84.0f;
    constexpr int kBeats = 16;
    Samples s;
    // Melody: D5 B4 A4 F#4 | A4 . E5 D5 | B4 A4 B4 F#4 | E4 F#4 A4 D4
    addNotes(s,
             {{0, 74, 0.8f, 2.0f},
              {1, 71, 0.7f, 1.6f},
              {1.5f, 69, 0.6f, 1.6f},
              {2, 66, 0.7f, 2.2f},
              {4, 69, 0.75f, 2.4f},
              {6, 76, 0.7f, 1.8f},
              {7, 74, 0.7f, 1.6f},
              {7.5f, 71, 0.55f, 1.5f},
              {8, 69, 0.7f, 1.8f},
              {9, 71, 0.65f, 1.6f},
              {10, 66, 0.7f, 2.2f},
              {12, 64, 0.65f, 1.6f},
              {12.5f, 66, 0.55f, 1.5f},
              {13, 69, 0.7f, 1.8f},
              {14, 62, 0.8f, 3.0f}},
             kBeat, 0.997f, 11);
    // Low strings: root and fifth, letting each ring through its bar.
    addNotes(s,
             {{0, 50, 0.55f, 3.5f},
              {0.02f, 57, 0.3f, 3.0f},
              {4, 47, 0.5f, 3.5f},
              {4.02f, 54, 0.28f, 3.0f},
              {8, 45, 0.5f, 3.5f},
              {8.02f, 52, 0.28f, 3.0f},
              {12, 50, 0.55f, 3.5f},
              {12.02f, 57, 0.3f, 3.0f}},
             kBeat, 0.998f, 31);
    // A soft high answer at the end of each half.
    addNotes(s,
             {{3, 86, 0.25f, 1.2f},
              {3.5f, 83, 0.2f, 1.2f},
              {11, 81, 0.25f, 1.2f},
              {11.5f, 86, 0.2f, 1.2f}},
             kBeat, 0.995f, 51);
    // Notes may ring past the last beat: the one at beat 14 starts at 10 s and rings 3 s, while
    // the loop is about 11.43 s long. Folding lays that tail over the start, so the repeat has no
    // cut. It must come before the clip is made.
    foldLoop(s, samplesFor(kBeat * kBeats));
    return engine::synth::toClip(s, kRate, 0.7f);
}

// Here `at` is in seconds, unlike the beats addNotes takes. The falling sweep is the skin's thump,
// fading over nearly its whole 0.22 s; the short noise burst on top, at a quarter of the gain,
// gives the stroke its attack.
void drum(Samples& out, float at, float gain) {
    auto body = engine::synth::sweep(140, 48, 0.22f, kRate);
    envelope(body, 0.002f, 0.2f);
    engine::synth::mix(out, body, at, kRate, gain);
    engine::synth::mix(out, engine::synth::noise(0.05f, kRate, 60, 3), at, kRate, gain * 0.25f);
}

void hat(Samples& out, float at, float gain) {
    engine::synth::mix(out, engine::synth::noise(0.04f, kRate, 120, 5), at, kRate, gain);
}

// The fight's music sits a little under the title's so that the blows carry over it.
constexpr float kBattleMusicPeak = 0.56f;

engine::AudioClip battleMusic() {
    constexpr float kBeat = 60.0f / 132.0f;
    constexpr int kBeats = 16;
    Samples s;
    // Driving bass on the eighths: D D A D | D D B A | ...
    const int bass[16] = {50, 50, 45, 50, 50, 50, 47, 45, 47, 47, 45, 47, 50, 50, 45, 50};
    // The 32 eighths run through the 16-note bass line twice, louder on the beat than between
    // beats. Each note is its own addNotes call, since an initializer_list cannot be filled in a
    // loop, and gets its own seed from 70 to 101.
    for (int i = 0; i < 2 * kBeats; ++i)
        addNotes(s, {{i * 0.5f, bass[i % 16], i % 2 == 0 ? 0.7f : 0.45f, 0.6f}}, kBeat, 0.993f,
                 static_cast<unsigned>(70 + i));
    // Melody: quick runs up and down the scale.
    addNotes(s, {{0, 74, 0.6f, 0.8f},     {0.5f, 76, 0.5f, 0.6f}, {1, 78, 0.6f, 0.8f},
                 {1.5f, 81, 0.55f, 0.6f}, {2, 83, 0.65f, 1.2f},   {3, 81, 0.5f, 0.6f},
                 {3.5f, 78, 0.5f, 0.6f},  {4, 76, 0.6f, 1.0f},    {5, 74, 0.5f, 0.6f},
                 {5.5f, 71, 0.5f, 0.6f},  {6, 74, 0.6f, 1.4f},    {8, 81, 0.6f, 0.8f},
                 {8.5f, 83, 0.5f, 0.6f},  {9, 86, 0.65f, 1.0f},   {10, 83, 0.5f, 0.6f},
                 {10.5f, 81, 0.5f, 0.6f}, {11, 78, 0.55f, 0.8f},  {12, 76, 0.6f, 0.8f},
                 {12.5f, 78, 0.5f, 0.6f}, {13, 76, 0.5f, 0.6f},   {13.5f, 71, 0.5f, 0.6f},
                 {14, 74, 0.65f, 1.6f}},
             kBeat, 0.995f, 120);
    for (int b = 0; b < kBeats; ++b) {
        // Multiplying by kBeat turns beats into seconds. Every fourth drum is accented, and the
        // hat falls halfway to the next beat: for b = 1 the drum comes at about 0.45 s and the hat
        // at 0.68 s.
        drum(s, b * kBeat, b % 4 == 0 ? 0.9f : 0.6f);
        hat(s, (b + 0.5f) * kBeat, 0.18f);
    }
    foldLoop(s, samplesFor(kBeat * kBeats));
    return engine::synth::toClip(s, kRate, kBattleMusicPeak);
}

engine::AudioClip get() {
    Samples s;
    // A rising D major chord, A5 D6 F#6 A6, one note each 0.08 s, overlapping as they ring.
    // Spelling out the pair in the first entry lets the others be bare braces.
    for (auto [at, midi] : {std::pair{0.0f, 81}, {0.08f, 86}, {0.16f, 90}, {0.24f, 93}})
        engine::synth::mix(s, engine::synth::tone(midiHz(midi), 0.9f, kRate, 0.005f, 0.7f), at,
                           kRate, 0.35f);
    // With a beat length of 1 the note times read as seconds.
    addNotes(s, {{0, 74, 0.6f, 1.2f}, {0.02f, 81, 0.4f, 1.2f}}, 1, 0.997f, 300);
    return engine::synth::toClip(s, kRate, 0.4f);
}

engine::AudioClip click() {
    Samples s;
    addNotes(s, {{0, 83, 0.8f, 0.12f}}, 1, 0.99f, 400);
    engine::synth::mix(s, engine::synth::noise(0.01f, kRate, 400, 17), 0, kRate, 0.3f);
    // Applied after the mix, so pluck and noise fade together and the short click ends without a
    // step.
    envelope(s, 0.001f, 0.03f);
    return engine::synth::toClip(s, kRate, 0.3f);
}

// A name that already has a clip keeps it, so an earlier registration wins and running
// registerSounds again changes nothing. The recipe is handed over uncalled.
void addOnce(const char* name, engine::AudioClip (*make)()) {
    if (!engine::ClipLibrary::has(name)) engine::ClipLibrary::addRecipe(name, make);
}
}  // namespace

// Makes the buffer exactly `length` samples, adding whatever lies beyond back in from the start.
// With length 4 and 10 samples, sample 9 is added to sample 1, so a tail longer than the loop
// wraps more than once. A shorter buffer is padded with silence.
void foldLoop(Samples& samples, std::size_t length) {
    // Also keeps the modulo below from dividing by zero; the samples stay as they were.
    if (length == 0) return;
    if (samples.size() < length) samples.resize(length, 0.0f);
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Sources find clips by these names, so a new sound needs its entry here as well as its constant.
void registerSounds() {
    addOnce(sn::kMusicTitle, titleMusic);
    addOnce(sn::kMusicBattle, battleMusic);
    addOnce(sn::kHit, fight::heartLost);
    addOnce(sn::kDead, fight::kill);
    addOnce(sn::kClear, fight::levelClear);
    addOnce(sn::kJq, fight::chargeRise);
    addOnce(sn::kJqHold, fight::chargeHold);
    addOnce(sn::kJqFull, fight::chargeFull);
    addOnce(sn::kGong, fight::waveRelease);
    addOnce(sn::kEnemyHit, fight::enemyHit);
    addOnce(sn::kBossCast, fight::bossCast);
    addOnce(sn::kGet, get);
    addOnce(sn::kClick, click);
}

}  // namespace qb::sounds
