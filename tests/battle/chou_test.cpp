// The mastery draw in the battle scene's camp: payment, the hopping highlight, the landing and
// its reveal, the cards' information pop-up and the draw paid by a video.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/ads/scripted_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "skills/chou_layer.h"
#include "skills/skill_texts.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

constexpr int kMaxFrames = 1000;  // a bound for the loops that wait for a state

// Fixture with the camp loaded and one video ready. Throughout the tests chou_state is 0 when the
// panel is idle, 1 while the highlight hops and 2 while the landed card waits for its reveal.
struct Chou : Story1Fixture {
    // Not owned here; valid until TearDown resets Ads.
    engine::ScriptedAdProvider* ads = nullptr;

    void SetUp() override {
        Story1Fixture::SetUp();
        ads = &scriptedAds();
        load();
        frames(1);
        engine::Ads::provider().pump();  // the video loads
    }
    void TearDown() override {
        // The scene goes before the provider, so the provider outlasts whatever in the scene may
        // use it.
        Story1Fixture::TearDown();
        engine::Ads::reset();
    }

    // Looked up at each call, because a test may unload the scene and load another, which would
    // leave a kept reference dangling.
    ChouLayer& chou() { return *find("chou_layer").get<ChouLayer>(); }
    // Opens the panel as the camp button does and lets its start-up run.
    void open() {
        find("btnMain1").get<engine::Button>()->onClick();
        frames(1);
    }
    // Every skill mastered but those in `open`.
    void masterAllBut(std::initializer_list<int> open) {
        // Writes only the profile, so call it before the panel is opened or initChou() builds its
        // list.
        for (int& lv : session.profile.skill_advance_lv) lv = 1;
        for (int i : open) session.profile.skill_advance_lv[static_cast<std::size_t>(i)] = 0;
    }
    // The draw list holds card nodes in shuffled order, so the skill is read from the card and not
    // from its position.
    static int skillOf(const engine::Node* card) { return card->get<ImgChou>()->select_chou_index; }
    engine::Node& card(int i) { return find("img_s" + std::to_string(i)); }
    engine::Node& info(const char* name) { return *find("chou_info").findDeep(name); }
    std::string text(engine::Node& n) { return n.get<engine::Label>()->text; }
    bool drawButtonsShown() { return shown("btn_chou") && shown("btn_video"); }
    // Steps until the draw leaves `state`; the frames it took.
    int stepWhile(int state) {
        int n = 0;
        // The bound turns a stuck draw into a failed expectation instead of an endless loop.
        while (chou().chou_state == state && n < kMaxFrames) {
            frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(Chou, ThreeManualsPayForADrawAndFewerShowTheTip) {
    const struct {
        int books, left;
        bool draws;
    } cases[] = {{3, 0, true}, {2, 2, false}, {7, 4, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.books);
        session.profile.total_book_num = c.books;
        open();
        ASSERT_EQ(chou().chou_state, 0);
        // Read before the press, to show that a refused draw leaves the stored number alone.
        const int stored_before = stored("total_book_num");
        chou().btnChou(0);
        EXPECT_EQ(session.profile.total_book_num, c.left);
        EXPECT_EQ(chou().chou_state, c.draws ? 1 : 0);
        EXPECT_EQ(drawButtonsShown(), !c.draws);
        engine::Node* tip = find("other2_layer").child("ts_layer");
        EXPECT_EQ(tip != nullptr, !c.draws);
        if (tip) {
            EXPECT_EQ(text(*tip->findDeep("txt")), "經書不足，消滅BOSS可獲得！");
            EXPECT_EQ(stored("total_book_num"), stored_before) << "nothing spent, nothing stored";
            // Removes the tip so the next case can't find this one; the frame lets the removal
            // take effect.
            tip->destroy();
            frames(1);
            continue;
        }
        EXPECT_EQ(stored("total_book_num"), c.left);
        // The counter shows the payment only once the draw lands.
        EXPECT_EQ(text(find("txt_chou_book")), std::to_string(c.books));
        stepWhile(1);
        EXPECT_EQ(text(find("txt_chou_book")), std::to_string(c.left));
        // Waits out the reveal as well, since the next case needs the panel idle again.
        stepWhile(2);
    }
}

TEST_F(Chou, TheHighlightHopsTwentyTimesInTheShuffledOrderAndLandsOnPositionTwentyModN) {
    // Sizes 9, 5, 2 and 3 give landing positions 20 mod n of 2, 0, 0 and 2, so both a full turn
    // and a partial one are covered.
    const std::vector<std::vector<int>> open_sets{
        {0, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 4, 6, 7, 8}, {2, 6}, {0, 3, 5}};
    for (const auto& unmastered : open_sets) {
        const std::size_t n = unmastered.size();
        SCOPED_TRACE(n);
        masterAllBut({});
        for (int i : unmastered) session.profile.skill_advance_lv[static_cast<std::size_t>(i)] = 0;
        open();
        chou().initChou();
        // A copy, because the landing takes the won card out of chou_list and the checks below
        // still need the whole order.
        const std::vector<engine::Node*> order = chou().chou_list;
        ASSERT_EQ(order.size(), n);
        // Starts the draw directly, with no manuals or video needed.
        chou().makeChou();
        engine::Node& select = *find("chou_layer").findDeep("img_select");
        EXPECT_TRUE(select.activeSelf());
        EXPECT_EQ(select.position, order[0]->position);

        int hops = 0;
        for (int f = 0; f < kMaxFrames && chou().chou_state == 1; ++f) {
            frames(1);
            // Most frames only count towards the next hop; a frame without one has nothing to
            // check.
            if (chou().chou_pos_index == hops) continue;
            ++hops;
            ASSERT_EQ(chou().chou_pos_index, hops) << "one hop a step at most";
            // Hop h stands on position h mod n: with 5 cards, hop 5 is back on the first.
            EXPECT_EQ(select.position, order[static_cast<std::size_t>(hops) % n]->position);
        }
        EXPECT_EQ(hops, 20);
        ASSERT_EQ(chou().chou_state, 2);

        // After hop 20 of 9 cards this is order[2].
        const int won = skillOf(order[20 % n]);
        EXPECT_EQ(chou().get_chou_index, won);
        EXPECT_EQ(session.profile.skill_advance_lv[static_cast<std::size_t>(won)], 1);
        EXPECT_EQ(stored("skill_advance_lv" + std::to_string(won)), 1) << "stored at the landing";
        EXPECT_EQ(chou().chou_list.size(), n - 1);
        EXPECT_EQ(std::count(chou().chou_list.begin(), chou().chou_list.end(), &card(won)), 0);
        EXPECT_EQ(card(won).get<engine::Image>()->sprite, "g_skill" + std::to_string(won));
        EXPECT_TRUE(card(won).child("img")->activeSelf());
        // The skill is already mastered and stored here, while the pop-up still has to wait.
        EXPECT_FALSE(shown("chou_info")) << "revealed only after the wait";

        const int waited = stepWhile(2);
        // The wait is a second, 50 frames of 0.02. The bound sits slightly below 1 to allow for
        // float rounding, and one extra frame is accepted above.
        EXPECT_GE(static_cast<float>(waited) * engine::Time::fixedDeltaTime, 0.999f);
        EXPECT_LE(waited, 51);
        EXPECT_FALSE(select.activeSelf());
        EXPECT_TRUE(drawButtonsShown());
        EXPECT_TRUE(shown("chou_info"));
        EXPECT_EQ(text(info("txt0")), std::string(CHOU_INFO0[static_cast<std::size_t>(won)]) +
                                          std::string(CHOU_INFO1[static_cast<std::size_t>(won)]));
        EXPECT_TRUE(info("img1").activeSelf());
        EXPECT_TRUE(info("txt1").activeSelf());
        // The pop-up and then the panel are closed, so the next set opens from the camp.
        chou().bntClose_get();
        chou().btnClose();
        EXPECT_FALSE(shown("chou_layer"));
    }
}

TEST_F(Chou, TheLastCardLandsAtOnceAndThenNoDrawCanStart) {
    masterAllBut({5});
    // Enough for two draws, so the later refusal comes from having no card left and not from a
    // lack of manuals.
    session.profile.total_book_num = 6;
    open();
    chou().btnChou(0);
    frames(1);
    // With one card there is nowhere to hop, so the 20 hops are skipped; the wait before the
    // reveal remains.
    EXPECT_EQ(chou().chou_state, 2) << "landed on the first step";
    EXPECT_EQ(chou().chou_pos_index, 0) << "without a hop";
    EXPECT_EQ(chou().get_chou_index, 5);
    EXPECT_EQ(stored("skill_advance_lv5"), 1);
    stepWhile(2);
    EXPECT_EQ(text(info("txt0")), "【燃燒】敵人掉血速度增加");
    EXPECT_FALSE(shown("btn_chou"));
    EXPECT_FALSE(shown("btn_video"));

    // Closed and opened again: still nothing to draw, and neither payment nor video starts one.
    chou().bntClose_get();
    chou().btnClose();
    open();
    EXPECT_FALSE(shown("btn_chou"));
    EXPECT_FALSE(shown("btn_video"));
    // The buttons are hidden, but their handlers and makeChou() are called directly: each must
    // refuse by itself.
    chou().btnChou(0);
    chou().btnChou(1);
    chou().makeChou();
    frames(3);
    EXPECT_EQ(chou().chou_state, 0);
    // 6 less the one paid draw; the refused presses took nothing.
    EXPECT_EQ(session.profile.total_book_num, 3);
    EXPECT_EQ(ads->videoShows(), 0);
}

// Only the value 1 counts as mastered. A stored 2, -1 or 1000 leaves the skill in the draw, and
// the landing replaces it with 1.
TEST_F(Chou, AStoredMasteryOtherThanZeroOrOneIsStillDrawnAndThenMastered) {
    masterAllBut({});
    const std::vector<std::pair<int, int>> oddValues = {{3, 2}, {5, -1}, {7, 1000}};
    for (auto [skill, value] : oddValues)
        session.profile.skill_advance_lv[static_cast<std::size_t>(skill)] = value;
    // Pays for exactly three draws, one for each odd value.
    session.profile.total_book_num = 9;
    open();
    std::vector<int> drawn;
    for (std::size_t n = 0; n < oddValues.size(); ++n) {
        ASSERT_TRUE(drawButtonsShown()) << "skills are left to master";
        chou().btnChou(0);
        stepWhile(1);
        drawn.push_back(chou().get_chou_index);
        stepWhile(2);
        chou().bntClose_get();
    }
    // The order of the draws is shuffled, so the results are sorted before they are compared.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{3, 5, 7}));
    for (int skill : drawn) EXPECT_EQ(stored("skill_advance_lv" + std::to_string(skill)), 1);
    EXPECT_FALSE(drawButtonsShown()) << "every skill mastered";
}

TEST_F(Chou, TheButtonsDoNothingWhileTheHighlightHopsOrWaits) {
    // After the first draw 6 are left, enough for another, so only the running draw can stop the
    // second press.
    session.profile.total_book_num = 9;
    open();
    chou().btnChou(0);
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        // The second pass continues the same draw, moved on from hopping to waiting.
        if (state == 2) stepWhile(1);
        ASSERT_EQ(chou().chou_state, state);
        const int hops = chou().chou_pos_index;
        chou().btnChou(0);
        chou().btnChou(1);
        chou().btnClose();
        EXPECT_EQ(session.profile.total_book_num, 6);
        EXPECT_EQ(ads->videoShows(), 0);
        EXPECT_EQ(chou().chou_pos_index, hops);
        EXPECT_EQ(chou().chou_state, state);
        EXPECT_TRUE(shown("chou_layer"));
    }
    stepWhile(2);
    // The same close button works again once the reveal has put the panel back to idle.
    chou().btnClose();
    EXPECT_FALSE(shown("chou_layer"));
}

TEST_F(Chou, AVideoDrawRunsOnlyWhenAWatchedVideoClosesAndCostsNoManuals) {
    session.profile.total_book_num = 4;
    open();
    ads->setNextVideoWatched(false);
    chou().btnChou(1);
    EXPECT_EQ(game->visit.video_index.code(), 20);
    EXPECT_EQ(ads->videoShows(), 1);
    // Delivers the closing without a reward, so no draw starts.
    engine::Ads::provider().pump();  // closed early
    EXPECT_EQ(chou().chou_state, 0);
    EXPECT_TRUE(drawButtonsShown());

    // A flag left over from an earlier reward: the press must clear it, or closing the new video
    // unwatched would still pay for a draw.
    game->visit.video_success1 = true;
    chou().btnChou(1);
    EXPECT_FALSE(game->visit.video_success1);
    // The two events are called by hand to look between them: the reward only sets the flag, and
    // the closing starts the draw.
    game->HandleRewardBasedVideoRewarded();
    EXPECT_TRUE(game->visit.video_success1);
    EXPECT_EQ(chou().chou_state, 0) << "nothing before the video closes";
    game->HandleRewardBasedVideoClosed();
    EXPECT_EQ(chou().chou_state, 1);
    EXPECT_EQ(session.profile.total_book_num, 4);
    stepWhile(1);
    EXPECT_EQ(stored("skill_advance_lv" + std::to_string(chou().get_chou_index)), 1);
    EXPECT_EQ(session.profile.total_book_num, 4);
}

TEST_F(Chou, ADrawWhoseVideoNeverClosedIsMadeAtTheNextStartAndOnlyOnce) {
    open();
    chou().btnChou(1);
    game->HandleRewardBasedVideoRewarded();  // the game dies before "closed"
    // The debt is stored at the reward, before the closing that would start the draw, so a game
    // that ends in between does not lose it.
    ASSERT_EQ(stored(ChouLayer::kOwedDraw), 1);

    for (bool owed : {true, false}) {
        SCOPED_TRACE(owed ? "the start after the loss" : "the start after that");
        // Unloading the scene and reading the profile back from storage stands in for a restart.
        // The first pass finds the debt and the second must not.
        engine::SceneManager::unload();
        profile::load(session.profile);
        load();
        frames(1);
        // Nothing opens the panel here: an owed draw opens it by itself, and without one it stays
        // closed.
        EXPECT_EQ(shown("chou_layer"), owed);
        if (!owed) break;
        ASSERT_EQ(chou().chou_state, 1) << "the owed draw hops";
        stepWhile(1);
        EXPECT_EQ(stored("skill_advance_lv" + std::to_string(chou().get_chou_index)), 1);
        // Cleared by the landing, without waiting for the reveal, so the next start has nothing to
        // repeat.
        EXPECT_EQ(stored(ChouLayer::kOwedDraw), 0) << "paid";
    }
}

TEST_F(Chou, AClosedDrawVideoOwesNothing) {
    open();
    chou().btnChou(1);
    // The draw starts in the same session, so the debt stored at the reward must be gone after the
    // landing.
    engine::Ads::provider().pump();  // rewarded, then closed
    stepWhile(1);
    EXPECT_EQ(stored(ChouLayer::kOwedDraw), 0);
}

TEST_F(Chou, ACardShowsItsPreviewOrItsMasteredText) {
    // One mastered card among unmastered ones, to compare both looks in one panel.
    session.profile.skill_advance_lv[3] = 1;
    open();
    EXPECT_EQ(card(3).get<engine::Image>()->sprite, "g_skill3");
    EXPECT_TRUE(card(3).child("img")->activeSelf());
    EXPECT_FALSE(card(0).child("img")->activeSelf());

    card(0).get<engine::Button>()->onClick();
    EXPECT_TRUE(shown("chou_info"));
    EXPECT_EQ(text(info("txt0")), "【真氣外溢】\n專精後：擁有穿透功能");
    EXPECT_EQ(info("img0").get<engine::Image>()->sprite, "g_skill0");
    // The image and text that mark a mastered skill stay hidden in a preview.
    EXPECT_FALSE(info("img1").activeSelf());
    EXPECT_FALSE(info("txt1").activeSelf());

    // Pressed while the pop-up is open: it is refilled for card 3, and the hidden marks come back.
    chou().btnPress(3);
    EXPECT_EQ(text(info("txt0")), "【傳火】爆炸機率100%");
    EXPECT_EQ(info("img0").get<engine::Image>()->sprite, "g_skill3");
    EXPECT_TRUE(info("img1").activeSelf());
    EXPECT_TRUE(info("txt1").activeSelf());

    // Cards run from 0 to 8, so both indices are outside and the pop-up keeps the text of card 3.
    chou().btnPress(9);
    chou().btnPress(-1);
    EXPECT_EQ(text(info("txt0")), "【傳火】爆炸機率100%");
    find("bntClose_get").get<engine::Button>()->onClick();
    EXPECT_FALSE(shown("chou_info"));
}

}  // namespace
}  // namespace qb::test
