/*
 * Lifts a quiet mix to its full level and holds its peaks under a ceiling with one gain, which
 * carries over between process() calls, so the blocks of a stream go through one object in order.
 */
#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int rate, float ceiling, float releaseSeconds)
    : ceiling_(std::clamp(ceiling, 0.0f, 1.0f)),
      releasePerSample_(1.0f -
                        std::exp(-1.0f / (std::max(releaseSeconds, 1e-4f) * std::max(rate, 1)))) {}

void Limiter::process(std::int16_t* samples, std::size_t frames, int channels) {
    if (!samples || channels <= 0) return;
    constexpr float kFull = 32767.0f;
    const float makeup = 1.0f / kHeadroom;
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * width;
        float loudest = 0;
        for (std::size_t c = 0; c < width; ++c)
            loudest = std::max(loudest, std::fabs(frame[c] * makeup / kFull));
        gain_ += (1.0f - gain_) * releasePerSample_;
        // Recovery comes first, so this cut has the last word on the frame: loudest 1.7 against a
        // ceiling of 0.85 sets the gain to 0.5.
        if (loudest * gain_ > ceiling_) gain_ = ceiling_ / loudest;
        const float scale = makeup * gain_;
        for (std::size_t c = 0; c < width; ++c)
            frame[c] =
                static_cast<std::int16_t>(std::lround(std::clamp(frame[c] * scale, -kFull, kFull)));
    }
}

}  // namespace engine
