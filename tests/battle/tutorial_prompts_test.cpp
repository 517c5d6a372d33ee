// The first run's live prompts at the hero: what shows for what the player does, and when the
// lesson leaves.
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

// A run past its lesson panel and its taunt; a first run unless a test says otherwise.
struct Prompts : Story1Fixture {
    void begin(bool firstRun = true) {
        session.profile.first_game = firstRun ? 0 : 1;
        load();
        frames(1);
        game->actOver_main();
        if (firstRun) game->btnTeach_close();
        game->parts().levels.btnTalkClose();
    }
    TutorialPrompts& tutor() const { return game->parts().tutor; }
    static constexpr TutorialPrompts::Now fighting{
        .level = 0, .charging = false, .full = false, .frozen = false};
    std::string shownText() { return shown("tutor_prompt") ? text() : ""; }
    std::string text() const { return find("tutor_prompt").get<engine::Label>()->text; }
    bool glowing() { return find("tutor_glow").activeSelf(); }
};

TEST_F(Prompts, EachFollowsWhatThePlayerDoes) {
    begin();
    struct Case {
        bool charging;
        bool full;
        int wavesBefore;
        bool frozen;
        const char* text;
        bool glow;
    };
    for (const Case& c : {
             Case{false, false, 0, false, "按住蓄氣", false}, Case{true, false, 0, false, "", true},
             Case{true, true, 0, false, "放開！", true},
             Case{false, false, 1, false, "", false},  // the hold is learnt once a wave is out
             Case{true, true, 2, false, "放開！", true},
             Case{false, false, 0, true, "", false},  // the revive offer covers the fight
         }) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.wavesBefore));
        tutor().begin();
        for (int i = 0; i < c.wavesBefore; ++i) tutor().waveThrown();
        tutor().step({.level = 0, .charging = c.charging, .full = c.full, .frozen = c.frozen});
        EXPECT_TRUE(tutor().active());
        EXPECT_EQ(shownText(), c.text);
        EXPECT_EQ(glowing(), c.glow);
    }
}

TEST_F(Prompts, TheFirstKillAloneIsPraisedForAMoment) {
    begin();
    tutor().kill();
    tutor().step(fighting);
    EXPECT_EQ(shownText(), "好身手！");
    tutor().kill();  // a second kill does not lengthen it
    for (int i = 1; i < TutorialPrompts::kPraiseSteps - 1; ++i) tutor().step(fighting);
    EXPECT_EQ(shownText(), "好身手！");
    tutor().step(fighting);
    EXPECT_EQ(shownText(), "按住蓄氣");
}

TEST_F(Prompts, TheLessonLeavesAfterTheFirstLevelOrTheThirdWave) {
    begin();
    frames(5);
    EXPECT_EQ(shownText(), "按住蓄氣") << "the first run's fight opens with the first prompt";
    for (int i = 0; i < TutorialPrompts::kWaves; ++i) tutor().waveThrown();
    tutor().step(fighting);
    EXPECT_FALSE(tutor().active());
    EXPECT_EQ(shownText(), "");

    tutor().begin();
    tutor().step({.level = 1, .charging = false, .full = false, .frozen = false});
    EXPECT_FALSE(tutor().active()) << "gone on the second level";

    tutor().begin();
    tutor().kill();
    tutor().waveThrown();
    tutor().waveThrown();
    tutor().waveThrown();  // the third wave kills: the praise is shown out first
    tutor().step(fighting);
    EXPECT_EQ(shownText(), "好身手！");
    for (int i = 0; i < TutorialPrompts::kPraiseSteps; ++i) tutor().step(fighting);
    EXPECT_FALSE(tutor().active());
    EXPECT_FALSE(glowing());
}

TEST_F(Prompts, OnlyTheFirstRunHasThem) {
    begin(false);
    frames(5);
    EXPECT_FALSE(tutor().active());
    EXPECT_FALSE(shown("tutor_prompt"));
    EXPECT_FALSE(glowing());
}

}  // namespace
}  // namespace qb::test
