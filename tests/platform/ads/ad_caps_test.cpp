// The caps on the ads nobody asked for: the free first runs, the spacing in play and the short
// runs, kept over restarts in the preference store.
#include "platform/ads/ad_caps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/prefs/pref_store.h"

using namespace engine;

namespace {

// Each test starts on a preference store held in memory, so its counts neither come from disk nor
// stay there.
struct AdCapsTest : ::testing::Test {
    void SetUp() override { Prefs::useMemory(); }
};

// A run of `seconds`, or an ad shown (seconds < 0); `allowed` is asked after each run.
struct Step {
    double seconds;
    // Left out of a step, it means that no ad may follow that run: {100} expects a refusal.
    bool allowed = false;
};
// Marks an ad instead of a run. It is compared with ==, which is exact for -1.
constexpr double kShown = -1;

TEST_F(AdCapsTest, EachRunEndIsAnsweredByTheFreeRunsTheSpacingAndTheRunsLength) {
    const struct {
        const char* name;
        AdCapSettings caps;
        std::vector<Step> steps;
    } cases[] = {
        {"none in the first three runs, however long",
         {},
         {{200, false}, {200, false}, {200, false}, {200, true}}},
        {"none after a short run; thirty seconds is not short",
         {},
         {{100}, {100}, {100}, {29.9, false}, {30, true}}},
        {"three minutes of play between two",
         {},
         {{100}, {100}, {100}, {100, true}, {kShown}, {100, false}, {79, false}, {40, true}}},
        {"the first three runs' play counts toward the spacing",
         {},
         {{10}, {10}, {10}, {149, false}, {31, true}}},
        {"all zero caps nothing", {0, 0, 0}, {{1, true}, {kShown}, {0, true}}},
    };
    // In the spacing case the ad starts the count of play afresh: 100 s and then 179 s are under
    // the 180 needed, and 219 s is enough. In the case after it, 3 x 10 + 149 = 179 s is refused
    // and 31 s more is allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts live in the store, not only in the AdCaps, so without clearing it the runs of
        // one case would use up the free runs of the next.
        Prefs::store().clear();
        AdCaps caps(c.caps);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.seconds == kShown) {
                caps.adShown();
                continue;
            }
            caps.runEnded(s.seconds);
            EXPECT_EQ(caps.allowsAd(), s.allowed) << "after step " << i;
        }
    }
}

TEST_F(AdCapsTest, TheCountsHoldOverARestartButAnAdWaitsForARunEnd) {
    {
        // The inner block ends this object's life, and the one built after it has only the store
        // to go on, as after a restart.
        AdCaps before({});
        for (int i = 0; i < 3; ++i) before.runEnded(70);
    }
    AdCaps after({});
    EXPECT_FALSE(after.allowsAd()) << "no run has ended since the start";
    after.runEnded(40);
    EXPECT_TRUE(after.allowsAd()) << "the fourth run, 250 s of play";
    EXPECT_EQ(Prefs::store().getInt(AdCaps::kRunsKey, 0), 4);
}

TEST_F(AdCapsTest, ARunLengthThatIsNoNumberCountsAsNoPlay) {
    AdCaps caps({0, 60, 0});
    caps.runEnded(std::numeric_limits<double>::quiet_NaN());
    caps.runEnded(-5);
    // The fallback is -1, so reading 0 shows that a total was written and that neither the NaN nor
    // the negative run changed it.
    EXPECT_EQ(Prefs::store().getInt(AdCaps::kPlayKey, -1), 0);
    caps.runEnded(1e300);
    EXPECT_EQ(Prefs::store().getInt(AdCaps::kPlayKey, 0), std::numeric_limits<std::int32_t>::max())
        << "saturated, not wrapped";
    EXPECT_TRUE(caps.allowsAd());
}

}  // namespace
