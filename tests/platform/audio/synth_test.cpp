/*
 * Checks the synth functions by measuring the samples they return rather than comparing them with
 * stored sound. Helpers give the peak, the loudness, the sign changes and the likeness of a signal
 * to itself some samples later; from these the tests judge level, pitch and decay. The last tests
 * cover the way from blocks to a clip: mix adds one block to another and toClip scales the result
 * to 16 bits.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// At 8000 samples a second, the windows of 800 samples used below are a tenth of a second.
constexpr int kRate = 8000;

float peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// Needs from < to and to within the block: unlike peak, it does not cut the range to the size.
double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

// A wave crosses zero twice a cycle, so the count is about 2 * pitch * seconds. Zero counts as
// positive.
int signChanges(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

// Normalised correlation of the signal with itself `lag` samples later.
double selfSimilarity(const std::vector<float>& s, std::size_t lag) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i + lag < s.size(); ++i) {
        ab += double(s[i]) * s[i + lag];
        aa += double(s[i]) * s[i];
        bb += double(s[i + lag]) * s[i + lag];
    }
    return ab / std::sqrt(aa * bb);
}

struct Maker {
    const char* name;
    std::function<std::vector<float>(float seconds, int rate)> make;
};

const std::vector<Maker> kMakers = {
    {"pluck", [](float s, int r) { return synth::pluck(220, s, r); }},
    {"tone", [](float s, int r) { return synth::tone(440, s, r); }},
    {"sweep", [](float s, int r) { return synth::sweep(200, 800, s, r); }},
    {"noise", [](float s, int r) { return synth::noise(s, r, 5); }},
};

TEST(Synth, EveryBlockIsAsLongAsAskedAndStaysInRange) {
    for (const auto& m : kMakers) {
        SCOPED_TRACE(m.name);
        const auto s = m.make(0.5f, kRate);
        EXPECT_EQ(s.size(), 4000u);
        EXPECT_LE(peak(s), 1.0f);
        EXPECT_GT(peak(s), 0.1f) << "not silent";
        // No length, a negative one, a rate of zero and a NaN length all give an empty block.
        EXPECT_TRUE(m.make(0, kRate).empty());
        EXPECT_TRUE(m.make(-1, kRate).empty());
        EXPECT_TRUE(m.make(0.5f, 0).empty());
        EXPECT_TRUE(m.make(std::numeric_limits<float>::quiet_NaN(), kRate).empty());
    }
    EXPECT_TRUE(synth::pluck(0, 1, kRate).empty());
}

TEST(Synth, SeededBlocksRepeatExactlyAndSeedsDiffer) {
    EXPECT_EQ(synth::pluck(330, 0.2f, kRate, 0.996f, 3), synth::pluck(330, 0.2f, kRate, 0.996f, 3));
    EXPECT_NE(synth::pluck(330, 0.2f, kRate, 0.996f, 3), synth::pluck(330, 0.2f, kRate, 0.996f, 4));
    EXPECT_EQ(synth::noise(0.2f, kRate, 3, 9), synth::noise(0.2f, kRate, 3, 9));
    EXPECT_NE(synth::noise(0.2f, kRate, 3, 9), synth::noise(0.2f, kRate, 3, 10));
}

TEST(Synth, APluckRingsAtItsPitchAndDiesAway) {
    const auto s = synth::pluck(200, 1.0f, kRate);  // a period of 40 samples
    EXPECT_GT(selfSimilarity(s, 40), 0.9);
    // Half a period away the wave no longer matches, which rules out a signal that is alike at
    // every lag.
    EXPECT_LT(selfSimilarity(s, 20), 0.5);
    EXPECT_LT(rms(s, 7200, 8000), 0.5 * rms(s, 0, 800));
}

TEST(Synth, AToneRisesAndFallsWithItsEnvelope) {
    // The rise takes 80 samples and the release the last 400 of 1600. Sample 20 is thus a quarter
    // of the way up, and 200 to 1000 lies between the ramps.
    const auto s = synth::tone(500, 0.2f, kRate, 0.01f, 0.05f);
    EXPECT_NEAR(s.front(), 0, 1e-6);
    EXPECT_LT(peak(s, 0, 20), 0.25f) << "the first 2.5 ms are still rising";
    EXPECT_GT(peak(s, 200, 1000), 0.99f) << "full level between the ramps";
    EXPECT_LT(peak(s, 1590, 1600), 0.02f) << "released by the end";
    EXPECT_NEAR(signChanges(s, 0, s.size()), 200, 2) << "500 Hz for 0.2 s";

    const auto tooShort = synth::tone(500, 0.02f, kRate, 0.05f, 0.05f);
    EXPECT_GT(peak(tooShort), 0.5f) << "ramps longer than the tone are shortened, not silenced";
}

TEST(Synth, ASweepGlidesFromItsFirstToItsLastPitchWithoutClicks) {
    const auto s = synth::sweep(200, 800, 1.0f, kRate);
    const int early = signChanges(s, 0, 800), late = signChanges(s, 7200, 8000);
    // Over the first tenth the pitch goes from 200 to 260, 230 on average, which makes 46 sign
    // changes; the last tenth averages 770 and makes 154.
    EXPECT_NEAR(early, 2 * 0.1 * 230, 4);
    EXPECT_NEAR(late, 2 * 0.1 * 770, 4);
    EXPECT_LT(std::fabs(s.front()), 0.01f);
    EXPECT_LT(std::fabs(s.back()), 0.05f);
}

TEST(Synth, NoiseDecaysAtItsRate) {
    const auto s = synth::noise(1.0f, kRate, 3);
    // e^-3 between the first and the last tenth, measured in the middle of each
    EXPECT_NEAR(rms(s, 7200, 8000) / rms(s, 0, 800), std::exp(-3.0 * 0.9), 0.02);
    const auto flat = synth::noise(1.0f, kRate, 0);
    EXPECT_NEAR(rms(flat, 7200, 8000) / rms(flat, 0, 800), 1, 0.1);
}

TEST(Synth, MixAddsAtTheOffsetAndGrowsTheTarget) {
    std::vector<float> dst(10, 1.0f);
    // 0.8 s at a rate of 10 is sample 8, and the gain of 2 turns 0.5 into 1. Five samples from
    // there end at 13, so the target grows by three, which start from silence.
    synth::mix(dst, std::vector<float>(5, 0.5f), 0.8f, 10, 2);
    EXPECT_EQ(dst, (std::vector<float>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1}));
    std::vector<float> empty;
    synth::mix(empty, std::vector<float>(2, 1.0f), -1, 10);
    EXPECT_EQ(empty, (std::vector<float>{1, 1})) << "a negative offset starts at 0";
}

TEST(Synth, ToClipScalesToThePeakIn16Bits) {
    // The peak of 0.4 is brought to 0.5, a factor of 1.25, so 0.1 becomes 0.125 * 32767, rounded
    // to 4096.
    const auto clip = synth::toClip({0.1f, -0.4f, 0.2f}, 22050, 0.5f);
    EXPECT_EQ(clip.rate, 22050);
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{4096, -16384, 8192}));

    // Silence has a peak of 0, which cannot be scaled up, and stays silent.
    const auto silent = synth::toClip(std::vector<float>(4, 0.0f), kRate);
    EXPECT_EQ(silent.samples, std::vector<std::int16_t>(4, 0));
    // The NaN becomes 0 and does not upset the peak: 2.0 is still found and brought down to full
    // scale.
    const auto odd = synth::toClip({std::numeric_limits<float>::quiet_NaN(), 2.0f}, kRate, 1.0f);
    EXPECT_EQ(odd.samples, (std::vector<std::int16_t>{0, 32767}));
    EXPECT_FLOAT_EQ(synth::toClip(std::vector<float>(kRate / 2, 0.3f), kRate).seconds(), 0.5f);
}

}  // namespace
