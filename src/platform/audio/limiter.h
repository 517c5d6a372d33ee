#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// The mix bus's last stage. Voices reach the mixer at `headroom` of their volume, so that their
// sum clips only far above full scale; the limiter then brings the mix back up by 1 / headroom and
// holds its peaks at or below `ceiling`: at once on a rising peak, letting go over `release`
// seconds. A mix that stays below the ceiling passes unchanged.
class Limiter {
public:
    static constexpr float kHeadroom = 0.5f;
    static constexpr float kCeiling = 0.85f;  // about -1.4 dBFS

    explicit Limiter(int rate, float ceiling = kCeiling, float releaseSeconds = 0.15f);

    // Interleaved 16-bit frames of `channels` samples, limited in place; the channels share one
    // gain so that the stereo image stays put.
    void process(std::int16_t* samples, std::size_t frames, int channels);
    float gain() const { return gain_; }

private:
    float ceiling_;
    float releasePerSample_;
    float gain_ = 1;
};

}  // namespace engine
