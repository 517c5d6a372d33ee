#include "content/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/content.h"
#include "content/sound_names.h"
#include "platform/audio/clip.h"
#include "platform/audio/limiter.h"
#include "session/session.h"

namespace qb::test {
namespace {

namespace sn = sound_names;

// -1 dBFS of 16-bit full scale.
const int kPeakLimit = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20));

struct SoundRecipes : ::testing::Test {
    Session session;

    void SetUp() override {
        resetProcessState();
        registerContent(session);
    }
    void TearDown() override { resetProcessState(); }
    static const engine::AudioClip& clip(const char* name) {
        const engine::AudioClip* c = engine::ClipLibrary::get(name);
        EXPECT_NE(c, nullptr) << name;
        static const engine::AudioClip empty;
        return c ? *c : empty;
    }
};

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Loudness in dB of full scale over the sounding part of a clip: the RMS of its 10 ms windows
// that come within 20 dB of its loudest one, so that a long quiet tail does not count.
double loudnessDb(const engine::AudioClip& clip) {
    const std::size_t window = static_cast<std::size_t>(clip.rate) / 100;
    std::vector<double> energies;
    for (std::size_t at = 0; at + window <= clip.samples.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i) {
            const double s = clip.samples[i] / 32768.0;
            sum += s * s;
        }
        energies.push_back(sum / static_cast<double>(window));
    }
    if (energies.empty()) return -200;
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    int counted = 0;
    for (double e : energies) {
        if (e < loudest / 100) continue;
        sum += e;
        ++counted;
    }
    return 10 * std::log10(std::max(sum / counted, 1e-20));
}

// What each clip is in the mix, with its loudness allowed against the battle music.
struct Level {
    double fromDb, toDb;
};
constexpr Level kMusic{-6, 3};
constexpr Level kEffect{-12, 3};
constexpr Level kUnderMusic{-20, -6};  // the charge: heard, never over the music
constexpr Level kBlow{4, 6};           // what a fight answers a move with: clearly over the music

struct Case {
    const char* name;
    float minSeconds, maxSeconds;
    Level level;
};
const Case kClips[] = {
    {sn::kMusicTitle, 4, 15, kMusic},       {sn::kMusicBattle, 4, 15, kMusic},
    {sn::kHit, 0.2f, 0.8f, kBlow},          {sn::kDead, 0.2f, 0.8f, kBlow},
    {sn::kClear, 0.4f, 2.0f, kEffect},      {sn::kJq, 0.5f, 0.7f, kUnderMusic},
    {sn::kJqHold, 0.5f, 2.0f, kUnderMusic}, {sn::kJqFull, 0.3f, 1.0f, kBlow},
    {sn::kGong, 0.3f, 0.8f, kBlow},         {sn::kEnemyHit, 0.05f, 0.2f, kBlow},
    {sn::kBossCast, 0.4f, 1.2f, kBlow},     {sn::kGet, 0.5f, 2.0f, kEffect},
    {sn::kClick, 0.05f, 0.3f, kEffect},
};

TEST_F(SoundRecipes, EveryClipHasItsLengthPeakAndPlaceInTheMix) {
    const double music = loudnessDb(clip(sn::kMusicBattle));
    for (const Case& c : kClips) {
        const auto& a = clip(c.name);
        EXPECT_GE(a.seconds(), c.minSeconds) << c.name;
        EXPECT_LE(a.seconds(), c.maxSeconds) << c.name;
        const int peak = peakOf(a.samples);
        EXPECT_LT(peak, kPeakLimit) << c.name << " peaks below -1 dBFS";
        const double against = loudnessDb(a) - music;
        EXPECT_GE(against, c.level.fromDb) << c.name;
        EXPECT_LE(against, c.level.toDb) << c.name;
    }
}

TEST_F(SoundRecipes, TheHeldChargeLoopsWithoutASeamAndTheRiseEndsAtItsLevel) {
    const auto& hold = clip(sn::kJqHold).samples;
    ASSERT_GT(hold.size(), 2u);
    int steepest = 0;
    for (std::size_t i = 1; i < hold.size(); ++i)
        steepest = std::max(steepest, std::abs(hold[i] - hold[i - 1]));
    EXPECT_LE(std::abs(hold.front() - hold.back()), steepest) << "no step where the loop joins";
    // Where the held loop takes over, the rise is as loud as the loop.
    const auto& rise = clip(sn::kJq);
    const std::size_t top = static_cast<std::size_t>(0.5f * rise.rate);
    const std::vector<std::int16_t> lastTenth(rise.samples.begin() + (top - rise.rate / 10),
                                              rise.samples.begin() + top);
    EXPECT_NEAR(peakOf(lastTenth), peakOf(hold), peakOf(hold) / 8);
}

// The loudest moment a fight can make: the music with every effect of the fight starting at
// once, each source heard once (a source restarts its clip rather than doubling it), summed
// at the mixer's headroom and brought back up by the bus limiter.
TEST_F(SoundRecipes, EveryFightSoundAtOnceStaysBelowFullScaleOnTheBus) {
    const char* fight[] = {sn::kMusicBattle, sn::kHit,      sn::kDead,   sn::kClear,
                           sn::kJq,          sn::kJqHold,   sn::kJqFull, sn::kGong,
                           sn::kEnemyHit,    sn::kBossCast, sn::kClick};
    const std::size_t length = clip(sn::kClear).samples.size();
    std::vector<std::int16_t> bus(length, 0);
    for (const char* name : fight) {
        const auto& samples = clip(name).samples;
        for (std::size_t i = 0; i < length && i < samples.size(); ++i) {
            const double mixed = bus[i] + samples[i] * engine::Limiter::kHeadroom;
            bus[i] = static_cast<std::int16_t>(std::clamp(mixed, -32768.0, 32767.0));
        }
    }
    EXPECT_LT(peakOf(bus), 32767) << "the headroom keeps the mixer's own sum from clipping";
    engine::Limiter limiter(clip(sn::kMusicBattle).rate);
    limiter.process(bus.data(), bus.size(), 1);
    EXPECT_LT(peakOf(bus), kPeakLimit);
}

TEST(FoldLoop, TailsRingOnIntoTheStartOfTheNextPass) {
    std::vector<float> s = {1, 2, 3, 4, 10, 20, 30, 40, 100};
    sounds::foldLoop(s, 4);
    EXPECT_EQ(s, (std::vector<float>{111, 22, 33, 44}));
    std::vector<float> shorter = {1, 2};
    sounds::foldLoop(shorter, 4);
    EXPECT_EQ(shorter, (std::vector<float>{1, 2, 0, 0}));
}

}  // namespace
}  // namespace qb::test
