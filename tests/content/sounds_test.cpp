#include "content/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/content.h"
#include "content/sound_names.h"
#include "platform/audio/clip.h"

namespace qb::test {
namespace {

namespace sn = sound_names;

struct SoundRecipes : ::testing::Test {
    void SetUp() override {
        resetProcessState();
        registerContent();
    }
    static const engine::AudioClip& clip(const char* name) {
        const engine::AudioClip* c = engine::ClipLibrary::get(name);
        EXPECT_NE(c, nullptr) << name;
        static const engine::AudioClip empty;
        return c ? *c : empty;
    }
};

TEST_F(SoundRecipes, EveryClipHasItsLengthAndStaysBelowFullScale) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {sn::kMusicTitle, 4, 15}, {sn::kMusicBattle, 4, 15}, {sn::kHit, 0.1f, 0.6f},
        {sn::kDead, 0.2f, 0.8f},  {sn::kClear, 0.4f, 2.0f},  {sn::kJq, 0.4f, 0.6f},
        {sn::kGet, 0.5f, 2.0f},   {sn::kClick, 0.05f, 0.3f},
    };
    for (const Case& c : cases) {
        const auto& a = clip(c.name);
        EXPECT_GE(a.seconds(), c.minSeconds) << c.name;
        EXPECT_LE(a.seconds(), c.maxSeconds) << c.name;
        int peak = 0;
        for (auto s : a.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << c.name << " is audible";
        EXPECT_LT(peak, 32000) << c.name << " does not clip";
    }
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
