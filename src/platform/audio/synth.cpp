/*
 * Builds sounds as buffers of float samples and turns a finished buffer into a 16-bit clip. The
 * generators each return a new buffer, mix() lays one over another, and toClip() comes last. Sums
 * may run past -1..1 on the way, because toClip() scales by the loudest sample. The buffers do not
 * carry their rate, so every call for one sound needs the same one.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Sweeps fade in and out over this long so that they start and end without a click.
constexpr double kEdgeFadeSeconds = 0.003;

std::size_t sampleCount(float seconds, int rate) {
    // The negated comparison also turns away NaN.
    if (rate <= 0 || !(seconds > 0) || !std::isfinite(seconds)) return 0;
    // Rounded, not truncated: 0.01f lies just under 0.01, so at 44100 Hz truncation would give 440
    // samples instead of 441.
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * rate));
}

// A small generator of our own (xorshift32), so that a seed gives the same sound everywhere and
// sound recipes never draw from the game's random source.
class Noise {
public:
    // Xorshift never leaves a zero state, so seed 0 is swapped for a non-zero one.
    explicit Noise(unsigned seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ / 2147483647.5 - 1.0);
    }

private:
    std::uint32_t state_;
};

// Linear ramps up over `attack` and down over `release` seconds of a sound `total` seconds long.
double envelope(double t, double total, double attack, double release) {
    // Ramps too long for the sound shrink in proportion until they meet: 0.005 and 0.05 s in a
    // sound of 0.011 s become 0.001 and 0.01 s.
    if (attack + release > total) {
        const double shrink = total / (attack + release);
        attack *= shrink;
        release *= shrink;
    }
    double level = 1;
    if (attack > 0) level = std::min(level, t / attack);
    if (release > 0) level = std::min(level, (total - t) / release);
    return std::max(level, 0.0);
}

}  // namespace

std::vector<float> pluck(float frequency, float seconds, int rate, float damping, unsigned seed) {
    const std::size_t count = sampleCount(seconds, rate);
    if (count == 0 || !(frequency > 0)) return {};
    // One trip round the string is one period in whole samples: 440 Hz at 44100 gives 100. The
    // minimum of 2 leaves each slot a neighbour to average with.
    const auto period =
        std::max<std::size_t>(2, std::lround(rate / static_cast<double>(frequency)));
    // The string starts as a burst of noise without a DC offset, which would never decay,
    // scaled back into -1..1.
    std::vector<float> string(period);
    Noise noise(seed);
    for (float& s : string) s = noise.next();
    double mean = 0;
    for (float s : string) mean += s;
    mean /= static_cast<double>(period);
    double loudest = 0;
    for (float s : string) loudest = std::max(loudest, std::fabs(s - mean));
    for (float& s : string) s = static_cast<float>((s - mean) / std::max(loudest, 1.0));

    std::vector<float> out(count);
    std::size_t at = 0;
    for (float& sample : out) {
        const std::size_t next = at + 1 == period ? 0 : at + 1;
        sample = string[at];
        // Each slot is replaced, once read, by the damped average of itself and the next, so every
        // trip round comes out duller and softer.
        string[at] = damping * 0.5f * (string[at] + string[next]);
        at = next;
    }
    return out;
}

std::vector<float> tone(float frequency, float seconds, int rate, float attack, float release) {
    const std::size_t count = sampleCount(seconds, rate);
    std::vector<float> out(count);
    // Taken from the rounded count, not from `seconds`, so the release ramp ends with the buffer.
    const double total = static_cast<double>(count) / rate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(std::sin(kTwoPi * frequency * t) *
                                    envelope(t, total, attack, release));
    }
    return out;
}

std::vector<float> sweep(float from, float to, float seconds, int rate) {
    const std::size_t count = sampleCount(seconds, rate);
    std::vector<float> out(count);
    const double total = static_cast<double>(count) / rate;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double along = static_cast<double>(i) / static_cast<double>(count);
        out[i] = static_cast<float>(
            std::sin(phase) * envelope(along * total, total, kEdgeFadeSeconds, kEdgeFadeSeconds));
        // The phase is summed step by step because multiplying the current frequency by the time
        // would overshoot: a glide from 200 to 400 Hz would end at 600.
        phase += kTwoPi * (from + (to - from) * along) / rate;
    }
    return out;
}

std::vector<float> noise(float seconds, int rate, float decay, unsigned seed) {
    const std::size_t count = sampleCount(seconds, rate);
    std::vector<float> out(count);
    Noise source(seed);
    // `decay` is a rate per second: at 5, the level after 0.2 s is down to about 37%.
    for (std::size_t i = 0; i < count; ++i)
        out[i] =
            static_cast<float>(source.next() * std::exp(-decay * static_cast<double>(i) / rate));
    return out;
}

void mix(std::vector<float>& dst, const std::vector<float>& src, float offsetSeconds, int rate,
         float gain) {
    if (rate <= 0 || src.empty()) return;
    // A negative offset counts as 0, so `src` then starts with `dst`.
    const std::size_t offset = sampleCount(offsetSeconds, rate);
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

AudioClip toClip(const std::vector<float>& samples, int rate, float peak) {
    AudioClip clip;
    clip.rate = rate;
    clip.samples.resize(samples.size());
    float loudest = 0;
    for (float s : samples)
        if (std::isfinite(s)) loudest = std::max(loudest, std::fabs(s));
    const float target = std::clamp(peak, 0.0f, 1.0f);
    // Quiet input is raised as well as loud input lowered: a loudest sample of 0.4 with a peak of
    // 0.8 gives 2. Silence gets 0, which avoids dividing by zero.
    const float scale = loudest > 0 ? target / loudest : 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i] * scale, -1.0f, 1.0f) : 0;
        clip.samples[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return clip;
}

}  // namespace engine::synth
