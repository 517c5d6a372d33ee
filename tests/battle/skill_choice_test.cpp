// The level-up choice in the battle scene: the offer, the cards, the picks and the video grant.
#include <memory>
#include <string>

#include "hero/fire_wall.h"
#include "hero/role.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/scripted_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

// Starts past the camp with the opening taunt closed and a scripted video loaded, so a test can
// call dealGetSkill() straight away. btnGet_select takes 0 or 1 for a card and 2 for the video.
// Asking for the video settles nothing by itself: its outcome comes when the test pumps the
// provider or calls a HandleRewardBasedVideo method directly.
struct SkillChoice : Story1Fixture {
    engine::ScriptedAdProvider* ads = nullptr;

    void SetUp() override {
        Story1Fixture::SetUp();
        ads = &scriptedAds();
        session.profile.first_game = 1;
        load();
        frames(1);
        game->actOver_main();
        game->parts().levels.btnTalkClose();
        engine::Ads::provider().pump();  // the video loads
    }
    void TearDown() override {
        Story1Fixture::TearDown();
        engine::Ads::reset();
    }
    // Every skill at its cap but the attack bonus (which has none) and those in `open`.
    void capAllBut(std::initializer_list<SkillId> open) {
        for (SkillId id : {SkillId::FireBullet, SkillId::FireWall, SkillId::Baoji})
            session.skills[id] = 3;
        for (SkillId id : {SkillId::Bomb, SkillId::Wudi, SkillId::Burn, SkillId::SecondKill,
                           SkillId::BossDouble})
            session.skills[id] = 1;
        // Must run after the caps so that it can undo them. With an empty list nothing but the
        // attack bonus is left to offer, so both cards show it. Gong is not capped here and keeps
        // the level it had.
        for (SkillId id : open) session.skills[id] = 0;
    }
    // The card that shows skill `id`, or -1.
    int cardOf(SkillId id) {
        const std::string icon = "g_skill" + std::to_string(static_cast<int>(id));
        // Card 0 wins when both cards show the same skill.
        for (int k : {0, 1})
            if (find("btn_sel" + std::to_string(k)).get<engine::Image>()->sprite == icon) return k;
        return -1;
    }
    // Child `name` of card k's node `part` ("btn_sel" or "info_skill").
    engine::Node& of(const char* part, int k, const char* name) {
        // The result of findDeep is dereferenced unchecked, so `name` has to exist under that
        // card.
        return *find(part + std::to_string(k)).findDeep(name);
    }
    std::string text(int k, const char* label) {
        return of("info_skill", k, label).get<engine::Label>()->text;
    }
    bool panelOpen() { return shown("ui_get_skill"); }
    FireLayer& wall() { return *game->sp_role().get<Role>()->fire_layer.get<FireLayer>(); }
};

TEST_F(SkillChoice, TakingACardRaisesItsSkillAtOnceAndTheBattleRunsOn) {
    // Only the fire wall and the attack bonus are left to offer, so one card has to be the fire
    // wall whichever way the cards are dealt.
    capAllBut({SkillId::FireWall});
    game->dealGetSkill();
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(engine::Time::timeScale, 0);
    const int k = cardOf(SkillId::FireWall);
    ASSERT_NE(k, -1);
    // The name ends in the level the pick leads to: the skill stands at 0, so the card says 1.
    EXPECT_EQ(text(k, "txt_n"), "真氣環繞1");
    EXPECT_FALSE(wall().efx_fire[0]->activeSelf());

    game->btnGet_select(k);
    EXPECT_EQ(session.skills[SkillId::FireWall], 1);
    EXPECT_TRUE(wall().efx_fire[0]->activeSelf()) << "the new orb shows at once";
    EXPECT_EQ(session.skills.game_get_all_level, 1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(panelOpen());

    // A second tap reaching the closed panel takes nothing more.
    game->btnGet_select(k);
    // The other card holds the attack bonus, which is why Gong has to stay at 0 below.
    game->btnGet_select(1 - k);
    EXPECT_EQ(session.skills[SkillId::FireWall], 1);
    EXPECT_EQ(session.skills[SkillId::Gong], 0);
    EXPECT_EQ(session.skills.game_get_all_level, 1);
}

TEST_F(SkillChoice, TheCardsTakeNoTapInTheirFirstMoment) {
    game->dealGetSkill();
    auto& card = *find("btn_sel0").get<engine::Button>();
    auto& video = *find("btn_get_all").get<engine::Button>();
    // The thumb that was steering lands on the panel as it opens: nothing is taken, and the
    // tap stops at the card rather than reaching what lies beneath.
    frames(10);
    // A frame is 0.02 s, so this tap comes 0.2 s after the panel opened. The 11 frames further
    // down bring it to 21 x 0.02 = 0.42 s, just past the wait of 0.4 s.
    EXPECT_FALSE(engine::UiInput::tap(card));
    EXPECT_FALSE(engine::UiInput::tap(video));
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(session.skills.game_get_all_level, 0);

    frames(11);  // past 0.4 s of real time, though the game clock stands still
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(engine::UiInput::tap(card));
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(session.skills.game_get_all_level, 1);

    // The next offer holds off afresh.
    game->dealGetSkill();
    // This button took a tap a moment ago, so the wait has to restart with each offer and not just
    // once for the panel.
    EXPECT_FALSE(engine::UiInput::tap(card));
}

TEST_F(SkillChoice, WithOnlyTheAttackBonusLeftBothCardsOfferItAndItRaisesTheAttackAtOnce) {
    for (int mastery : {0, 1}) {
        SCOPED_TRACE(mastery);
        // Mastery 1 doubles what a pick adds, 6 instead of 3, and shows img_zj on the cards. The
        // card text begins with +3 in both rounds.
        session.profile.skill_advance_lv[8] = mastery;
        capAllBut({});
        // The first round leaves Gong at 1. Its level is cleared and the attack worked out again
        // before `before` is read, or the second round would start from a raised attack.
        session.skills[SkillId::Gong] = 0;
        game->parts().training.getRoleGong();
        const int before = session.profile.role_gong_atk;
        game->dealGetSkill();
        for (int k : {0, 1}) {
            EXPECT_EQ(text(k, "txt_n"), "真气破");
            EXPECT_TRUE(text(k, "txt").starts_with("臨時攻擊力+3。"));
            EXPECT_EQ(of("btn_sel", k, "img_zj").activeSelf(), mastery == 1);
        }
        game->btnGet_select(1);
        EXPECT_EQ(session.skills[SkillId::Gong], 1);
        EXPECT_EQ(session.profile.role_gong_atk, before + (mastery ? 6 : 3));
    }
}

TEST_F(SkillChoice, AWatchedVideoThatNeverClosesStillGrantsBothWithTheNextCard) {
    capAllBut({});
    game->dealGetSkill();
    game->btnGet_select(2);
    // The reward alone is enough to owe both cards. They are paid with the next card tapped, and
    // since everything else is capped, both are the attack bonus: Gong goes from 0 to 2 while the
    // choice counts once.
    game->HandleRewardBasedVideoRewarded();  // "closed" never comes
    game->btnGet_select(0);
    EXPECT_EQ(session.skills[SkillId::Gong], 2) << "both cards";
    EXPECT_EQ(session.skills.game_get_all_level, 1);
    EXPECT_FALSE(panelOpen());
}

TEST_F(SkillChoice, ASkillSetToANegativeLevelShowsNoCardOfASkillThatDoesNotExist) {
    for (int level : {-1, -3, -100}) {
        SCOPED_TRACE(level);
        capAllBut({});
        session.skills[SkillId::Bomb] = level;  // as `set` may write it
        game->dealGetSkill();
        for (int k : {0, 1}) {
            const std::string icon =
                find("btn_sel" + std::to_string(k)).get<engine::Image>()->sprite;
            // "g_skill" is 7 characters, so a valid icon has exactly 8, the last a digit from 0 to
            // 8. A skill number such as -1 or 10 would make the name longer and fail on its size.
            EXPECT_TRUE(icon.size() == 8 && icon.starts_with("g_skill") && icon[7] >= '0' &&
                        icon[7] <= '8')
                << icon;
        }
        game->btnGet_select(0);
        game->btnGet_select(1);
    }
}

TEST_F(SkillChoice, OtherIndicesDoNothing) {
    game->dealGetSkill();
    // A recognisable code set beforehand: asking for the video would overwrite it with 1, so
    // finding 7 afterwards shows that none of these indices got that far. They lie just outside
    // the valid 0 to 2, and far above it.
    game->visit.video_index = PendingReward::fromCode(7);
    for (int index : {-1, 3, 100}) game->btnGet_select(index);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(session.skills.game_get_all_level, 0);
    EXPECT_EQ(game->visit.video_index.code(), 7);
    for (int level : session.skills.level) EXPECT_EQ(level, 0);
}

TEST_F(SkillChoice, AWatchedVideoGrantsBothCardsOnceWhenItCloses) {
    capAllBut({});
    game->dealGetSkill();
    // Stands for a success left over from an earlier video. The new request has to clear it, or
    // closing this video early would still pay.
    game->visit.video_success1 = true;
    game->btnGet_select(2);
    EXPECT_EQ(game->visit.video_index.code(), 1);
    EXPECT_FALSE(game->visit.video_success1);
    EXPECT_EQ(ads->videoShows(), 1);
    EXPECT_TRUE(panelOpen()) << "open while the video plays";

    engine::Ads::provider().pump();  // rewarded, then closed
    EXPECT_EQ(session.skills[SkillId::Gong], 2)
        << "both cards: the bonus and the bonus one further";
    EXPECT_EQ(session.skills.game_get_all_level, 1) << "one choice";
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(panelOpen());

    game->HandleRewardBasedVideoClosed();  // a second closed event pays nothing twice
    EXPECT_EQ(session.skills[SkillId::Gong], 2);
    EXPECT_EQ(session.skills.game_get_all_level, 1);
}

TEST_F(SkillChoice, AVideoClosedEarlyGrantsNothingAndTheCardsStayOpen) {
    game->dealGetSkill();
    ads->setNextVideoWatched(false);
    game->btnGet_select(2);
    engine::Ads::provider().pump();
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(session.skills.game_get_all_level, 0);
    // The failed video must not use up the offer: a card can still be taken and counts as the one
    // choice.
    game->btnGet_select(0);
    EXPECT_EQ(session.skills.game_get_all_level, 1);
    EXPECT_FALSE(panelOpen());
}

TEST_F(SkillChoice, WithNoVideoTheTipClosesOverAChoiceThatStillHoldsTheBattle) {
    game->dealGetSkill();
    ads->setVideoReady(false);
    ads->setNextVideoWatched(false);
    game->btnGet_select(2);          // the loaded video, closed early
    engine::Ads::provider().pump();  // and no other loads
    // The loaded video is spent and no other is ready, so this request opens the tip over the
    // cards instead of a video.
    game->btnGet_select(2);
    engine::Node* tip = find("other2_layer").findDeep("ts_layer");
    ASSERT_NE(tip, nullptr);
    engine::UiInput::tap(*tip->findDeep("btnTS_close")->get<engine::Button>());
    EXPECT_EQ(engine::Time::timeScale, 0) << "the cards are still open";
    EXPECT_TRUE(panelOpen());
    game->btnGet_select(1);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(SkillChoice, EverySecondClearedLevelOffersUntilFifteenChoices) {
    const struct {
        int cleared_to, choices;
        // An offer needs an even level and fewer than 15 choices made. Level 1 is odd; level 2
        // after 14 choices still offers the fifteenth; level 4 is even, but 15 choices are already
        // made.
        bool offered;
    } cases[] = {{1, 0, false}, {2, 0, true}, {2, 14, true}, {4, 15, false}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.cleared_to) + " after " + std::to_string(c.choices));
        // Starts one level below the target with experience enough to clear it, so the 60 frames
        // cover the clear pause and a single level gained. The choice count is set again in each
        // round because the pick that ends a round raises it.
        game->visit.game_level = c.cleared_to - 1;
        session.skills.game_get_all_level = c.choices;
        game->visit.game_get_exp = 1000;
        frames(60);
        EXPECT_EQ(game->visit.game_level, c.cleared_to);
        EXPECT_EQ(panelOpen(), c.offered);
        EXPECT_EQ(engine::Time::timeScale, c.offered ? 0 : 1);
        // An open offer holds the clock at 0, and the next round could not clear its level.
        if (c.offered) game->btnGet_select(0);
    }
}

}  // namespace
}  // namespace qb::test
