#pragma once
#include <vector>

#include "platform/audio/clip.h"

namespace engine::synth {

// Building blocks for the sound recipes. All work on float samples in -1..1 at `rate`.
std::vector<float> pluck(float frequency, float seconds, int rate, float damping = 0.996f,
                         unsigned seed = 1);  // Karplus-Strong string
std::vector<float> tone(float frequency, float seconds, int rate, float attack = 0.005f,
                        float release = 0.05f);                           // sine with an envelope
std::vector<float> sweep(float from, float to, float seconds, int rate);  // gliding sine
std::vector<float> noise(float seconds, int rate, float decay, unsigned seed = 7);  // decaying
// Adds `src` into `dst` at `offsetSeconds`, scaled by `gain`, growing `dst` as needed.
void mix(std::vector<float>& dst, const std::vector<float>& src, float offsetSeconds, int rate,
         float gain = 1);
// Scales to a peak of `peak` and converts to 16-bit.
AudioClip toClip(const std::vector<float>& samples, int rate, float peak = 0.8f);

}  // namespace engine::synth
