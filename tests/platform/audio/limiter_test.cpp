/*
 * Feeds sines made at the mixer's headroom through the Limiter and looks at the peaks and the gain
 * that come out. A quiet mix must return at its own level and a loud one stop at the ceiling, and
 * the gain must recover slowly and be shared by the channels.
 */
#include "platform/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 1000;

// A sine of `level` of full scale as the mixer hands it over: already at the headroom.
std::vector<std::int16_t> mixed(float level, int frames, int channels = 1) {
    std::vector<std::int16_t> out;
    for (int f = 0; f < frames; ++f) {
        const double s = level * Limiter::kHeadroom * std::sin(f * 0.7);
        // Channel c is divided by c + 1, so in stereo the right is half of the left.
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<std::int16_t>(std::lround(s * 32767 / (c + 1))));
    }
    return out;
}

int peak(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int p = 0;
    for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::abs(int{s[i]}));
    return p;
}

TEST(Limiter, AQuietMixComesBackAtItsOwnLevelAndALoudOneStopsAtTheCeiling) {
    struct Case {
        float level;
        int expectedPeak;
    };
    const int ceiling = static_cast<int>(std::lround(Limiter::kCeiling * 32767));
    for (const Case& c :
         {Case{0.5f, 16384}, Case{0.84f, 27525}, Case{1.6f, ceiling}, Case{1.99f, ceiling}}) {
        auto s = mixed(c.level, 400);
        // A new limiter for each case, so no gain held from a louder one carries over.
        Limiter limiter(kRate);
        limiter.process(s.data(), s.size(), 1);
        EXPECT_NEAR(peak(s), c.expectedPeak, 40) << c.level;
        EXPECT_LE(peak(s), ceiling + 1) << c.level;
    }
}

TEST(Limiter, LetsGoSlowlyAfterAPeakAndSharesOneGainAcrossChannels) {
    // A release of 0.1 s is 100 frames at this rate: the 30 quiet frames below are 0.3 of it, the
    // later 1000 ten times it.
    Limiter limiter(kRate, Limiter::kCeiling, 0.1f);
    auto loud = mixed(1.9f, 50, 2);
    limiter.process(loud.data(), 50, 2);
    const float held = limiter.gain();
    EXPECT_LT(held, 0.5f);
    // Right is half of left on every frame, before and after.
    for (std::size_t f = 0; f < 50; ++f) EXPECT_NEAR(loud[2 * f + 1], loud[2 * f] / 2.0, 1.5) << f;

    auto quiet = mixed(0.2f, 30, 2);
    limiter.process(quiet.data(), 30, 2);
    EXPECT_GT(limiter.gain(), held);
    EXPECT_LT(limiter.gain(), 0.7f) << "three tenths of the release time later it still holds";
    auto rest = mixed(0.2f, 1000, 2);
    limiter.process(rest.data(), 1000, 2);
    EXPECT_GT(limiter.gain(), 0.99f);
}

}  // namespace
}  // namespace engine
