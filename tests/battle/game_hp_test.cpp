#include <climits>

#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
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
        session.profile.role_hp = c.hp;
        session.profile.role_max_hp = c.max_hp;
        game->parts().health.refrushHp(c.is_ui);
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
    session.profile.role_max_hp = 3;
    session.profile.role_hp = 1;
    game->parts().health.roleBeHit(5);
    EXPECT_EQ(session.profile.role_hp, 0);
    EXPECT_TRUE(shown("img_be_hit"));
    EXPECT_EQ(game->visit.role_be_hit_time, 0);
    EXPECT_EQ(find("hp0").get<engine::Image>()->sprite, "img_hp0");
    game->parts().health.roleBeHit(1);
    EXPECT_EQ(session.profile.role_hp, 0);
    session.profile.role_hp = INT_MIN;
    game->parts().health.roleBeHit(1);
    EXPECT_EQ(session.profile.role_hp, 0);
}

TEST_F(Hearts, HealingStopsAtTheMaximum) {
    session.profile.role_max_hp = 3;
    session.profile.role_hp = 1;
    game->parts().health.roleAddHp(3);
    EXPECT_EQ(session.profile.role_hp, 3);
    game->parts().health.roleAddHp(1);
    EXPECT_EQ(session.profile.role_hp, 3);
    session.profile.role_hp = 2;
    game->parts().health.roleAddHp(INT_MAX);
    EXPECT_EQ(session.profile.role_hp, 3);
}

TEST_F(Hearts, TheAddButtonOpensTheExtraHeartOfferAndItsCloseHidesIt) {
    game->parts().health.btnAdd_MaxHp();
    EXPECT_TRUE(shown("ui_add_hp"));
    game->parts().health.btnAddHp_close();
    EXPECT_FALSE(shown("ui_add_hp"));
}

TEST_F(Hearts, TheCampShowsTheStoredHeartsUntilTheFirstRun) {
    frames(1);
    EXPECT_EQ(find("hp1").get<engine::Image>()->sprite, "img_hp");
    EXPECT_EQ(find("btn_add").position.x, -160);
}

TEST_F(Hearts, TheExtraHeartVideoPaysOneMoreSlotFullAndStoredAtOnce) {
    game->parts().health.btnAdd_MaxHp();
    game->parts().health.addMaxHp();
    EXPECT_EQ(session.profile.role_max_hp, 3);
    EXPECT_EQ(session.profile.role_hp, 3);
    EXPECT_EQ(stored("role_max_hp"), 3);
    EXPECT_FALSE(shown("ui_add_hp"));
    EXPECT_TRUE(find("hp2").activeSelf());
    EXPECT_EQ(find("btn_add").position.x, -105);
}

TEST_F(Hearts, WithNoVideoLoadedTheOfferSaysSoAndPaysNothing) {
    frames(1);
    game->visit.video_index = PendingReward::fromCode(7);
    game->parts().health.btnAdd_MaxHp();
    engine::UiInput::tap(*find("btnVideo_addhp").get<engine::Button>());
    EXPECT_EQ(game->visit.video_index.code(), 0);
    engine::Node* tip = find("other2_layer").child("ts_layer");
    ASSERT_NE(tip, nullptr);
    frames(1);
    EXPECT_EQ(tip->child("txt")->get<engine::Label>()->text, "視頻加載失敗！檢查網絡重試！");
    EXPECT_EQ(session.profile.role_max_hp, 2);
    EXPECT_TRUE(shown("ui_add_hp"));
}

struct Revival : Hearts {
    void SetUp() override {
        Hearts::SetUp();
        session.profile.first_game = 1;
        frames(1);
        game->actOver_main();
        game->parts().levels.btnTalkClose();
        session.profile.role_hp = 0;
    }
    engine::Node* panel() const { return find("other_layer").child("relive_layer"); }
};

TEST_F(Revival, OneRevivalAVisitThenTheRunEnds) {
    game->makeRelive();
    EXPECT_TRUE(session.run.in_relive_state);
    EXPECT_FALSE(game->joysk().node().activeSelf());
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1) << "the time scale is left alone";

    engine::UiInput::tap(*panel()->findDeep("videoRelive")->get<engine::Button>());
    EXPECT_FALSE(session.run.in_relive_state);
    EXPECT_TRUE(game->joysk().node().activeSelf());
    EXPECT_EQ(session.profile.role_hp, session.profile.role_max_hp);
    EXPECT_EQ(session.run.relive_count, 1);
    frames(1);
    EXPECT_EQ(panel(), nullptr) << "the panel closes";

    game->makeRelive();
    EXPECT_TRUE(session.run.in_dead_state) << "the second fall ends the run";
    EXPECT_FALSE(game->visit.in_game_state);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(Revival, GivingUpEndsTheRunAndTheNextOneIsNotFrozen) {
    game->visit.game_get_nei = 6;
    game->makeRelive();
    engine::UiInput::tap(*panel()->findDeep("btnRelive_close")->get<engine::Button>());
    EXPECT_FALSE(session.run.in_relive_state);
    EXPECT_TRUE(session.run.in_dead_state);
    EXPECT_EQ(stored("total_nei"), 6);
    frames(30);
    game->btnStart();
    frames(30);
    EXPECT_FALSE(session.run.frozen());
}

}  // namespace
}  // namespace qb::test
