/*
 * Checks BattleModes first alone, on a ClockHolds of its own, and then as the battle scene drives
 * it. A base mode moves along the run's path, and panels such as the taunt, the offer and the
 * pause stack above it. current() gives the top panel, or the base when none is open. Each open
 * panel holds the clock, so timeScale returns to 1 only when the last one closes.
 */
#include "battle/battle_modes.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/clock_holds.h"
#include "platform/core/time.h"
#include "story1_fixture.h"

namespace qb {
// Modes print by name in a failed expectation.
inline void PrintTo(BattleMode mode, std::ostream* os) {
    *os << BattleModes::name(mode);
}
}  // namespace qb

namespace qb::test {
namespace {

using M = BattleMode;

TEST(BattleModesTable, TheBaseMovesOnlyAlongTheRunsPath) {
    struct Case {
        M from, to;
        bool allowed;
    };
    const Case cases[] = {
        {M::Camp, M::Leaving, true},      {M::Leaving, M::Leaving, false},  // a double start
        {M::Leaving, M::Fighting, true},  {M::Camp, M::Fighting, false},
        {M::Fighting, M::Cleared, true},  {M::Cleared, M::Fighting, true},
        {M::Fighting, M::Reviving, true}, {M::Reviving, M::Fighting, true},
        {M::Reviving, M::Fallen, true},   {M::Fighting, M::Fallen, true},
        {M::Fallen, M::Results, true},    {M::Results, M::Camp, true},
        {M::Results, M::Leaving, true},   {M::Camp, M::Results, false},
        {M::Fighting, M::Leaving, false}, {M::Fighting, M::Camp, false},
        {M::Fighting, M::Paused, false},  // a panel, not a base
    };
    for (const Case& c : cases) {
        engine::ClockHolds clock;
        BattleModes modes(clock);
        // Walks the run's path until the base is the one the case starts from. The check comes
        // before the move, so Camp takes no step and Cleared takes three. A case starting from a
        // base missing in this list would fail the ASSERT below.
        for (M step : {M::Leaving, M::Fighting, M::Cleared, M::Fighting, M::Reviving, M::Fallen,
                       M::Results, M::Camp}) {
            if (modes.base() == c.from) break;
            modes.move(step);
        }
        ASSERT_EQ(modes.base(), c.from);
        EXPECT_EQ(modes.move(c.to), c.allowed)
            << BattleModes::name(c.from) << " -> " << BattleModes::name(c.to);
        // A refused move must leave the base where it was.
        EXPECT_EQ(modes.base(), c.allowed ? c.to : c.from);
    }
}

TEST(BattleModesTable, PanelsHoldTheClockFromEntryToExitAndStack) {
    engine::ClockHolds clock;
    BattleModes modes(clock);
    modes.move(M::Leaving);
    modes.move(M::Fighting);
    EXPECT_TRUE(modes.open(M::Taunt));
    EXPECT_FALSE(modes.open(M::Taunt)) << "one taunt at a time";
    EXPECT_TRUE(modes.open(M::Paused));
    EXPECT_EQ(modes.current(), M::Paused);
    // Holders are listed in the order their panels opened.
    EXPECT_EQ(clock.holders(), (std::vector<std::string>{"taunt", "paused"}));
    // The taunt closes from under the pause: panels need not close in reverse order.
    EXPECT_TRUE(modes.close(M::Taunt));
    EXPECT_EQ(engine::Time::timeScale, 0) << "the pause still holds";
    // Closing a panel that is not open is refused, just like opening one twice.
    EXPECT_FALSE(modes.close(M::Taunt));
    EXPECT_TRUE(modes.close(M::Paused));
    EXPECT_EQ(modes.current(), M::Fighting);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// The battle scene moves through the modes as a run goes.
struct BattleModesInScene : Story1Fixture {
    // Each scene test starts in the camp, one frame after loading.
    void SetUp() override {
        Story1Fixture::SetUp();
        session.profile.first_game = 1;
        load();
        frames(1);
    }
    M mode() const { return game->modes().current(); }
};

TEST_F(BattleModesInScene, ASecondStartDuringTheSlideStartsNothing) {
    game->btnStart();
    // A tenth of a second, so the second press falls inside the slide.
    frames(5);
    game->btnStart();  // the camp is still sliding away
    frames(60);
    ASSERT_EQ(mode(), M::Taunt);
    game->parts().levels.btnTalkClose();
    frames(20);  // past the end of a slide the second press would have begun
    EXPECT_EQ(mode(), M::Fighting) << "no second taunt";
    EXPECT_EQ(enemiesOnField(), 5) << "one first batch of level 1";
}

TEST_F(BattleModesInScene, ARunGoesThroughItsModesAndHoldsTheClockOnlyUnderAPanel) {
    game->btnStart();
    EXPECT_EQ(mode(), M::Leaving);
    frames(60);
    ASSERT_EQ(mode(), M::Taunt);
    EXPECT_EQ(engine::Time::timeScale, 0);
    game->parts().levels.btnTalkClose();
    EXPECT_EQ(mode(), M::Fighting);
    EXPECT_EQ(engine::Time::timeScale, 1);
    game->dealGetSkill();
    EXPECT_EQ(mode(), M::Offer);
    // The pause may open above an offer, and closing it returns to the offer and not to the fight.
    game->openPause();
    EXPECT_EQ(mode(), M::Paused);
    game->btnPause(0);
    EXPECT_EQ(mode(), M::Offer);
    EXPECT_EQ(engine::Time::timeScale, 0) << "the offer still holds";
    game->btnGet_select(0);
    EXPECT_EQ(mode(), M::Fighting);
    EXPECT_EQ(engine::Time::timeScale, 1);
    // No frame is stepped before the check: makeEnd reaches the results within the call.
    game->makeEnd();
    EXPECT_EQ(mode(), M::Results);
    game->btnResult_close();
    EXPECT_EQ(mode(), M::Camp);
}

}  // namespace
}  // namespace qb::test
