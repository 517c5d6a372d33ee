// The player's options: reading them back from the store, and the settings panel's rows.
#include "session/player_options.h"

#include <gtest/gtest.h>

#include "platform/core/draw_settings.h"
#include "platform/core/log.h"
#include "platform/ui/label.h"
#include "shell/option_rows.h"
#include "shell/set_layer.h"
#include "shell/shell_fixture.h"

namespace qb::test {
namespace {

using options::load;

// One bad value as it lies in the store, with the member that load() must bring back to its
// default. The pointer to member lets a single loop check different fields through read.*c.field.
struct StoredCase {
    const char* key;
    int stored;
    int PlayerOptions::*field;
    int reads;  // what load() makes of it
};

// A bad value is replaced by the default, not clamped to the nearer edge: a dead zone of 100 reads
// as 8, and a num_alpha of -1 reads as 100. Zero is out of range for the stick's size, but in
// range for its dead zone.
constexpr StoredCase kOutOfRange[] = {
    {options::kJoyskSize, -40, &PlayerOptions::joysk_size, 100},
    {options::kJoyskSize, 0, &PlayerOptions::joysk_size, 100},
    {options::kNumAlpha, 101, &PlayerOptions::num_alpha, 100},
    {options::kNumAlpha, -1, &PlayerOptions::num_alpha, 100},
    {options::kJoyskDeadZone, 100, &PlayerOptions::joysk_dead_zone, 8},
    {options::kJoyskDeadZone, -3, &PlayerOptions::joysk_dead_zone, 8},
    {options::kIsShake, 2, &PlayerOptions::is_shake, 1},
    {options::kIsLessFlash, -1, &PlayerOptions::is_less_flash, 0},
};

TEST(PlayerOptionsLoad, AValueOutOfItsRangeReadsAsItsDefaultWithOneLogLine) {
    for (const StoredCase& c : kOutOfRange) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // A store of its own for each case, so the one bad key is the only thing load() can
        // complain about.
        engine::MemoryPrefStore prefs;
        prefs.set(c.key, c.stored);
        engine::Log::clearRecent();
        const PlayerOptions read = load(prefs);
        EXPECT_EQ(read.*c.field, c.reads);
        // An assertion that stops the test, because the next line indexes the first log entry and
        // must not run on an empty log.
        ASSERT_EQ(engine::Log::recent().size(), 1u);
        EXPECT_NE(engine::Log::recent()[0].find(c.key), std::string::npos);
    }
}

// Two of the five values are bad, so exactly two log lines are expected. The bad ones come back as
// 100 each, and the good ones keep their stored 0, 1 and 0.
TEST(PlayerOptionsLoad, EveryBadValueSaysSoOnceAndTheGoodOnesStand) {
    engine::MemoryPrefStore prefs;
    prefs.set(options::kJoyskSize, -1);
    prefs.set(options::kNumAlpha, 250);
    prefs.set(options::kJoyskDeadZone, 0);  // the edges of a range are in it
    prefs.set(options::kIsShake, 0);
    prefs.set(options::kIsLessFlash, 1);
    engine::Log::clearRecent();
    const PlayerOptions read = load(prefs);
    EXPECT_EQ(engine::Log::recent().size(), 2u);
    EXPECT_EQ(read, (PlayerOptions{0, 1, 100, 100, 0}));
}

TEST(PlayerOptionsLoad, AFreshStoreGivesTheDefaultsSilently) {
    engine::MemoryPrefStore prefs;
    engine::Log::clearRecent();
    EXPECT_EQ(load(prefs), PlayerOptions{});
    EXPECT_TRUE(engine::Log::recent().empty());
}

// The option rows of the settings panel.
struct OptionRowsTest : SettingsPanelFixture {
    // Reads the text on the row's button, so a check sees what the panel shows and not only what
    // the options hold.
    std::string says(int row) {
        return find("btn_opt" + std::to_string(row)).findDeep("txt")->get<engine::Label>()->text;
    }
};

TEST_F(OptionRowsTest, ATapStoresTheNextStepAndPutsItIntoEffect) {
    open();
    EXPECT_EQ(says(0), "開");
    EXPECT_EQ(says(2), "100%");
    panel->btnOption(0);
    panel->btnOption(1);
    panel->btnOption(2);
    EXPECT_EQ(stored(options::kIsShake), 0);
    EXPECT_EQ(stored(options::kIsLessFlash), 1);
    EXPECT_EQ(stored(options::kNumAlpha), 75);
    EXPECT_EQ(says(0), "關");
    EXPECT_EQ(says(1), "開");
    EXPECT_EQ(says(2), "75%");
    EXPECT_EQ(engine::DrawSettings::shake, 0);
    // whiten runs opposite to its option: the tap set is_less_flash to 1, which turns whiten to 0.
    EXPECT_EQ(engine::DrawSettings::whiten, 0);
    EXPECT_EQ(session.options.num_alpha, 75);
}

// 90 is not one of the steps, so the row shows it as a percentage until the first tap. The taps
// then go to the smallest step, stored as 75, and on through the other two until they come round
// to it again.
TEST_F(OptionRowsTest, StepsGoRoundAndAStoredValueBetweenThemShowsItself) {
    prefs().set(options::kJoyskSize, 90);
    open();
    EXPECT_EQ(says(3), "90%");
    EXPECT_EQ(says(4), "中");
    for (const char* expected : {"小", "中", "大", "小"}) {
        panel->btnOption(3);
        EXPECT_EQ(says(3), expected);
    }
    EXPECT_EQ(stored(options::kJoyskSize), 75);
    // The taps above have already written to the store, so the check compares counts. The rows run
    // from 0 to 4, and an index on either side of them must write nothing.
    const int before = dynamic_cast<engine::MemoryPrefStore&>(prefs()).writeCount();
    for (int index : {-1, 5}) panel->btnOption(index);
    EXPECT_EQ(dynamic_cast<engine::MemoryPrefStore&>(prefs()).writeCount(), before);
}

TEST_F(OptionRowsTest, TheTitleLoadsThemWithTheProfile) {
    prefs().set(options::kNumAlpha, 50);
    // Out of range for a switch, so the title's load takes the default 1, logs the key and passes
    // the 1 on to the draw settings.
    prefs().set(options::kIsShake, 7);
    loadTitle();
    EXPECT_EQ(session.options.num_alpha, 50);
    EXPECT_EQ(session.options.is_shake, 1);
    EXPECT_EQ(engine::DrawSettings::shake, 1);
    EXPECT_TRUE(engine::Log::contains(options::kIsShake));
}

}  // namespace
}  // namespace qb::test
