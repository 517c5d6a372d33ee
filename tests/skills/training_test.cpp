/*
 * Checks character training against a loaded game: the attack figure worked out from stored
 * levels, the three training rows, and the purchases made through them. The tests write levels and
 * energy straight into the shared session, have the training part recompute or redraw, then read
 * back the session, the scene nodes and the preference store. Session changes reach the rows
 * through refrushSkill(), so most tests call it between setting a level and tapping. Animation
 * checks advance the game by counted frames.
 */
#include <climits>

#include "../battle/story1_fixture.h"
#include "battle/game.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace qb::test {
namespace {

// Row {5, 2, 0} gives 2 + 5 + 6 = 13, so each run level adds 3; with mastered at 1 the bonus
// doubles to 12, giving 19. The INT_MAX row pins a ceiling of 100,000,000 where plain int addition
// would overflow, and INT_MIN counts as level 0.
struct AttackCase {
    int trained, level_gong, mastered, attack;
};

struct RoleGong : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        load();
    }
};

TEST_F(RoleGong, AttackIsTwoPlusTrainingPlusTheRunBonus) {
    for (const AttackCase& c :
         {AttackCase{0, 0, 0, 2}, AttackCase{9999, 0, 0, 10001}, AttackCase{5, 2, 0, 13},
          AttackCase{5, 2, 1, 19}, AttackCase{INT_MAX, INT_MAX, 1, 100'000'000},
          AttackCase{INT_MIN, 0, 0, 2}}) {
        session.profile.role_skill_lv[1] = c.trained;
        session.skills[SkillId::Gong] = c.level_gong;
        session.profile.skill_advance_lv[8] = c.mastered;
        game->parts().training.getRoleGong();
        EXPECT_EQ(session.profile.role_gong_atk, c.attack)
            << c.trained << " " << c.level_gong << " " << c.mastered;
    }
}

// value is both the index into role_skill_lv and the number in the row's node name. A row shows
// the level to be bought, at ten times that level: stored 48 shows "49" for 490. Rows 0 and 2 stop
// at 49, row 1 at 9999.
struct RowCase {
    int value, level;
    std::string txt, need;
    bool open;
};

struct TrainingRows : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        load();
    }
    engine::Node& row(int i) { return find("btn_s" + std::to_string(i)); }
    std::string text(int i, const char* child) {
        return row(i).findDeep(child)->get<engine::Label>()->text;
    }
};

TEST_F(TrainingRows, RowsShowTheNextLevelAndItsCostUntilTheCap) {
    for (const RowCase& c :
         {RowCase{0, 0, "1", "10", true}, RowCase{0, 48, "49", "490", true},
          RowCase{0, 49, "Max", "", false}, RowCase{1, 9998, "9999", "99990", true},
          RowCase{1, 9999, "Max", "", false}, RowCase{2, 49, "Max", "", false},
          RowCase{2, INT_MAX, "Max", "", false}, RowCase{2, INT_MIN, "1", "10", true}}) {
        session.profile.role_skill_lv = {0, 0, 0};
        session.profile.role_skill_lv[static_cast<std::size_t>(c.value)] = c.level;
        game->parts().training.refrushSkill();
        EXPECT_EQ(text(c.value, "txt"), c.txt) << c.value << " at " << c.level;
        EXPECT_EQ(row(c.value).get<engine::Button>()->clickable, c.open);
        EXPECT_EQ(row(c.value).child("txt_need")->activeSelf(), c.open);
        EXPECT_EQ(row(c.value).child("img_need")->activeSelf(), c.open);
        // A capped row hides its cost label, so the empty need in the table is only a filler and
        // is not compared.
        if (c.open) {
            EXPECT_EQ(text(c.value, "txt_need"), c.need);
        }
    }
}

// No direct getRoleGong() call here: the redraw alone must bring the figure to 2 + 7 = 9.
TEST_F(TrainingRows, RedrawRecomputesTheAttack) {
    session.profile.role_skill_lv[1] = 7;
    game->parts().training.refrushSkill();
    EXPECT_EQ(session.profile.role_gong_atk, 9);
}

// label is the row's text after the tap, one above the new level. In "one short", level 5 costs 50
// against 49 held, so nothing changes; level 49 costs 490, leaving 510 of 1000.
struct PurchaseCase {
    const char* what;
    int value, level, total;
    bool bought;
    int levelAfter, totalAfter;
    std::string label;
};

TEST_F(TrainingRows, ATapBuysTheNextLevelWhenTheInnerEnergySuffices) {
    const PurchaseCase cases[] = {
        {"exactly enough", 0, 0, 10, true, 1, 0, "2"},
        {"one short", 1, 4, 49, false, 4, 49, "5"},
        {"the last level of the wave", 0, 48, 1000, true, 49, 510, "Max"},
        {"the charge", 2, 9, 100, true, 10, 0, "11"},
        {"from a stored level below 0, as from 0", 2, INT_MIN, 10, true, 1, 0, "2"},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        session.profile.role_skill_lv = {0, 0, 0};
        session.profile.role_skill_lv[static_cast<std::size_t>(c.value)] = c.level;
        session.profile.total_nei = c.total;
        game->parts().training.refrushSkill();
        // A refused purchase leaves this notice showing, which would spoil the next case's check.
        find("ui_no_nei").setActive(false);
        engine::UiInput::tap(*row(c.value).get<engine::Button>());
        EXPECT_EQ(session.profile.role_skill_lv[static_cast<std::size_t>(c.value)], c.levelAfter);
        EXPECT_EQ(session.profile.total_nei, c.totalAfter);
        // -999 is what stored() yields for a key that was not written, so a refused purchase must
        // save nothing.
        EXPECT_EQ(stored("total_nei"), c.bought ? c.totalAfter : -999);
        EXPECT_EQ(stored("role_skill_lv" + std::to_string(c.value)),
                  c.bought ? c.levelAfter : -999);
        EXPECT_EQ(find("ui_no_nei").activeSelf(), !c.bought);
        EXPECT_EQ(text(c.value, "txt"), c.label);
        // Emptied so that one case's saved values cannot satisfy or break the next.
        engine::Prefs::store().clear();
    }
}

// Calls btnSkill() directly because a capped row's button is not clickable. At 49 the next level
// would cost 500 and 1000 is held, so only the cap can refuse it. Levels beyond the cap stay as
// stored rather than being pulled down to 49.
TEST_F(TrainingRows, AtMaxOrBeyondNothingIsBoughtEvenWhenAsked) {
    for (int stored : {49, 5000, INT_MAX}) {
        session.profile.role_skill_lv = {stored, 0, 0};
        session.profile.total_nei = 1000;
        game->parts().training.btnSkill(0);
        EXPECT_EQ(session.profile.total_nei, 1000) << stored;
        EXPECT_EQ(session.profile.role_skill_lv[0], stored);
    }
}

TEST_F(TrainingRows, TrainingTheAttackRaisesItAtOnce) {
    session.profile.total_nei = 100;
    // Brings role_gong_atk up to date first, so that before is a true baseline.
    game->parts().training.refrushSkill();
    const int before = session.profile.role_gong_atk;
    engine::UiInput::tap(*row(1).get<engine::Button>());
    EXPECT_EQ(session.profile.role_gong_atk, before + 1);
}

TEST_F(TrainingRows, APurchaseSaysForAMomentWhatItChangedThenTheRowReadsAsBefore) {
    struct GainCase {
        int value, level;
        const char* gain;
    };
    // Range grows by 2% a level from 100%, so level 47 reads 194%. Attack at level 3 is 2 + 3 = 5.
    const GainCase cases[] = {
        {0, 0, "範圍 100% → 102%"},
        {0, 47, "範圍 194% → 196%"},
        {1, 3, "攻擊力 5 → 6"},
        {2, 9, "蓄氣更快 Lv.11"},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.gain);
        session.profile.role_skill_lv = {0, 0, 0};
        session.profile.role_skill_lv[static_cast<std::size_t>(c.value)] = c.level;
        session.profile.total_nei = 1000;
        game->parts().training.refrushSkill();
        engine::UiInput::tap(*row(c.value).get<engine::Button>());
        EXPECT_EQ(text(c.value, "gain"), c.gain);
        EXPECT_TRUE(row(c.value).child("gain")->activeSelf());
        EXPECT_FALSE(row(c.value).child("detail")->activeSelf());
        frames(3);
        EXPECT_GT(row(c.value).child("txt")->scale.x, 1.0f) << "the level figure pops";
        // With the 3 frames above this makes 90, by which time the gain text has given way to the
        // detail text again.
        frames(87);
        EXPECT_FALSE(row(c.value).child("gain")->activeSelf());
        EXPECT_TRUE(row(c.value).child("detail")->activeSelf());
        EXPECT_FLOAT_EQ(row(c.value).child("txt")->scale.x, 1.0f);
    }
}

TEST_F(TrainingRows, AWaveTrainingSwellsItsIconAndOthersLeaveTheirsStill) {
    for (int value : {0, 1, 2}) {
        SCOPED_TRACE(value);
        session.profile.total_nei = 1000;
        engine::UiInput::tap(*row(value).get<engine::Button>());
        frames(3);
        EXPECT_EQ(row(value).child("icon")->scale.x > 1.0f, value == 0);
        frames(30);
        EXPECT_FLOAT_EQ(row(value).child("icon")->scale.x, 1.0f);
    }
}

}  // namespace
}  // namespace qb::test
