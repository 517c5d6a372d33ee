// A panel's figures count up on the wall clock, one after another, while their texts stay exact;
// a count lands on its value, never past it, and a hidden or closed panel shows its values.
#include "feedback/count_ups.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/loop.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"

namespace qb::test {
namespace {

using engine::Label;

// A scene with two labels, rebuilt for each test. The label pointers are filled in by the scene's
// builder, so they can be used only after loadNow has run it.
struct CountUpsTest : ::testing::Test {
    engine::Loop loop;
    Label* first = nullptr;
    Label* second = nullptr;

    void SetUp() override {
        // The clock, the current scene and the catalogue are shared by the whole process, so
        // leftovers of another test are cleared before "s" is added and loaded.
        engine::Time::reset();
        engine::SceneManager::unload();
        engine::SceneManager::clearCatalogue();
        engine::SceneManager::add("s", [this](engine::Scene& s) {
            first = &s.root().addChild("first").add<Label>();
            second = &s.root().addChild("second").add<Label>();
        });
        engine::SceneManager::loadNow("s");
    }
    void TearDown() override {
        engine::SceneManager::unload();
        engine::Time::reset();
    }
    CountUps& counts() { return CountUps::of(*engine::SceneManager::current()); }
    // Wall time passing with the game's clock held, as under a panel.
    void wait(double seconds) {
        engine::Time::timeScale = 0;
        // The small slack keeps rounding from adding a frame: wait(1.0 / 60) runs exactly one.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) loop.frame(1.0 / 60);
    }
    // The exact texts are set first, and counting then changes only what is drawn. Each count
    // brings its own formatter, so the second runs from "+0" to "+7" with its sign in place.
    void countBoth() {
        first->text = "40";
        second->text = "+7";
        counts().count(*first, 40, [](std::int64_t v) { return std::to_string(v); });
        counts().count(*second, 7, [](std::int64_t v) { return "+" + std::to_string(v); });
    }
};

TEST(CountUpCurve, StartsAtNothingRisesAndLandsOnTheValue) {
    // The last value does not fit in 32 bits, and zero must stay at zero for the whole count.
    for (std::int64_t value : {0LL, 1LL, 7LL, 1234LL, 9'000'000'000LL}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(CountUps::shownAt(value, 0), 0);
        EXPECT_EQ(CountUps::shownAt(value, CountUps::kCountSeconds), value);
        EXPECT_EQ(CountUps::shownAt(value, 10), value);
        std::int64_t before = 0;
        // Sampling every 0.02 s catches a curve that dips or overshoots between its two ends.
        for (double t = 0; t <= CountUps::kCountSeconds; t += 0.02) {
            const std::int64_t now = CountUps::shownAt(value, t);
            EXPECT_GE(now, before);
            EXPECT_LE(now, value);
            before = now;
        }
    }
    EXPECT_GT(CountUps::shownAt(100, CountUps::kCountSeconds / 2), 50) << "fast at first";
}

TEST_F(CountUpsTest, FiguresCountOneAfterAnotherWhileTheirTextsStayExact) {
    countBoth();
    EXPECT_EQ(first->drawnText(), "0");
    EXPECT_EQ(second->drawnText(), "+0");
    // Halfway through the first count, its figure must lie strictly between the ends while the
    // text already reads 40.
    wait(CountUps::kCountSeconds / 2);
    EXPECT_EQ(first->text, "40");
    const int halfway = std::stoi(first->drawnText());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 40);
    // substr(1) drops the plus sign before the number is parsed.
    EXPECT_LT(std::stoi(second->drawnText().substr(1)), 7) << "the second starts later";
    // One and a half count lengths have now passed, which must cover the later start of the second
    // figure as well as its count.
    wait(CountUps::kCountSeconds);
    EXPECT_EQ(first->drawnText(), "40");
    EXPECT_EQ(second->drawnText(), "+7");
    EXPECT_EQ(second->text, "+7");
}

TEST_F(CountUpsTest, AClosedOrHiddenPanelShowsItsValuesAtOnce) {
    countBoth();
    counts().finish();
    EXPECT_EQ(first->drawnText(), "40");
    EXPECT_EQ(second->drawnText(), "+7");

    // Counting starts afresh on the same labels, then only the second is hidden. After a single
    // frame it shows its value while the first is still on its way, so hiding one label does not
    // finish the others.
    countBoth();
    second->node().setActive(false);
    wait(1.0 / 60);
    EXPECT_EQ(second->drawnText(), "+7");
    EXPECT_NE(first->drawnText(), "40");
}

}  // namespace
}  // namespace qb::test
