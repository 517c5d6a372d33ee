#include <climits>

#include "platform/ui/image.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct HeartsCase {
    int hp, max_hp;
    bool is_ui;
    int slotsShown;
    int fullHearts;
    bool addShown;
    float addX;
};

struct Hearts : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        load();
    }
};

TEST_F(Hearts, RedrawShowsTheSlotsTheirHeartsAndTheAddButton) {
    for (const HeartsCase& c :
         {HeartsCase{3, 3, true, 3, 3, true, -105}, HeartsCase{5, 5, true, 5, 5, false, 0},
          HeartsCase{2, 2, true, 2, 2, true, -160}, HeartsCase{0, 2, true, 2, 0, true, -270},
          HeartsCase{4, 4, true, 4, 4, true, -50}, HeartsCase{1, 3, false, 3, 1, false, 0},
          HeartsCase{7, 7, true, 5, 5, false, 0}, HeartsCase{-3, 2, true, 2, 0, true, -270},
          HeartsCase{INT_MAX, INT_MAX, true, 5, 5, false, 0}}) {
        Main::profile.role_hp = c.hp;
        Main::profile.role_max_hp = c.max_hp;
        game->refrushHp(c.is_ui);
        int shownSlots = 0, full = 0;
        for (int i = 0; i < 5; ++i) {
            engine::Node& heart = find("hp" + std::to_string(i));
            if (!heart.activeSelf()) continue;
            ++shownSlots;
            const std::string& sprite = heart.get<engine::Image>()->sprite;
            EXPECT_TRUE(sprite == "img_hp" || sprite == "img_hp0") << sprite;
            full += sprite == "img_hp";
        }
        EXPECT_EQ(shownSlots, c.slotsShown) << c.hp << "/" << c.max_hp;
        EXPECT_EQ(full, c.fullHearts) << c.hp << "/" << c.max_hp;
        engine::Node& add = find("btn_add");
        EXPECT_EQ(add.activeSelf(), c.addShown) << c.hp << "/" << c.max_hp;
        if (c.addShown) {
            EXPECT_EQ(add.position, (engine::Vec3{c.addX, 525, 0}));
        }
    }
}

TEST_F(Hearts, AHitTakesOneHeartAndNeverGoesBelowZero) {
    Main::profile.role_max_hp = 3;
    Main::profile.role_hp = 1;
    game->roleBeHit(5);
    EXPECT_EQ(Main::profile.role_hp, 0);
    EXPECT_TRUE(shown("img_be_hit"));
    EXPECT_EQ(game->visit.role_be_hit_time, 0);
    EXPECT_EQ(find("hp0").get<engine::Image>()->sprite, "img_hp0");
    game->roleBeHit(1);
    EXPECT_EQ(Main::profile.role_hp, 0);
    Main::profile.role_hp = INT_MIN;
    game->roleBeHit(1);
    EXPECT_EQ(Main::profile.role_hp, 0);
}

TEST_F(Hearts, HealingStopsAtTheMaximum) {
    Main::profile.role_max_hp = 3;
    Main::profile.role_hp = 1;
    game->roleAddHp(3);
    EXPECT_EQ(Main::profile.role_hp, 3);
    game->roleAddHp(1);
    EXPECT_EQ(Main::profile.role_hp, 3);
    Main::profile.role_hp = 2;
    game->roleAddHp(INT_MAX);
    EXPECT_EQ(Main::profile.role_hp, 3);
}

TEST_F(Hearts, TheAddButtonOpensTheExtraHeartOfferAndItsCloseHidesIt) {
    game->btnAdd_MaxHp();
    EXPECT_TRUE(shown("ui_add_hp"));
    game->btnAddHp_close();
    EXPECT_FALSE(shown("ui_add_hp"));
}

TEST_F(Hearts, TheCampShowsTheStoredHeartsUntilTheFirstRun) {
    frames(1);
    EXPECT_EQ(find("hp1").get<engine::Image>()->sprite, "img_hp");
    EXPECT_EQ(find("btn_add").position.x, -160);
}

}  // namespace
}  // namespace qb::test
