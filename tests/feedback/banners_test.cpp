// The beats of a run on the screen: the level's number as it opens, the master's title on a
// boss level, a mark as a level is cleared; each gone after its moment.
#include "battle/story1_fixture.h"
#include "platform/ui/label.h"

namespace qb::test {
namespace {

struct Banners : RunFixture {
    std::string text() { return find("level_banner").findDeep("txt")->get<engine::Label>()->text; }
    void steps(int n) {
        for (int i = 0; i < n; ++i) game->fixedUpdate();
    }
};

TEST_F(Banners, EachLevelOpensWithItsNumberAndClosesWithAMark) {
    EXPECT_TRUE(shown("level_banner"));
    EXPECT_EQ(text(), "第1關");
    steps(1);
    game->visit.game_get_exp = 1000;
    steps(1);
    EXPECT_EQ(text(), "過關！");
    game->visit.game_level = 8;  // the next to open is the tenth, a boss level
    steps(60);
    EXPECT_EQ(text(), "第10關\n守關高手");
}

TEST_F(Banners, ABannerHidesItselfAfterItsMoment) {
    for (auto& child : find("level_banner").components())
        for (int i = 0; i < 81; ++i) child->fixedUpdate();
    EXPECT_FALSE(shown("level_banner"));
}

}  // namespace
}  // namespace qb::test
