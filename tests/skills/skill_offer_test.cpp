/*
 * Checks the choice of skills offered during a run: which ones can still be raised, the shuffle,
 * and the words on the cards. An offer is a single number, the skill's id plus 100 times the level
 * already held. The texts take id and level separately, and also look at the profile for skills
 * that have been mastered.
 */
#include "skills/skill_offer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "session/run_skills.h"
#include "shell/main.h"
#include "skills/random_sort.h"
#include "skills/skill_texts.h"

namespace qb {
namespace {

// Skills that are not named keep the level of a fresh run, which is 0.
RunSkills levels(std::initializer_list<std::pair<SkillId, int>> set) {
    RunSkills s;
    for (auto [id, level] : set) s[id] = level;
    return s;
}

// Every skill at its cap but the attack bonus, at `gong`.
RunSkills onlyGong(int gong) {
    using S = SkillId;
    // These are the caps: 3 for the first three skills and 1 for the next five. The attack bonus
    // has none, so it is offered at whatever level it has.
    return levels({{S::FireBullet, 3},
                   {S::FireWall, 3},
                   {S::Baoji, 3},
                   {S::Bomb, 1},
                   {S::Wudi, 1},
                   {S::Burn, 1},
                   {S::SecondKill, 1},
                   {S::BossDouble, 1},
                   {S::Gong, gong}});
}

// Level 2 of skill 0 gives 200, level 1 of skill 2 gives 102, and level 4 of skill 8 gives 408. A
// skill at its cap is left out. The result comes in order of id, and the comparison depends on
// that.
TEST(SkillCandidates, EverySkillThatCanStillBeRaisedAtItsNextLevel) {
    using S = SkillId;
    const struct {
        const char* name;
        RunSkills skills;
        // Entry has to be wider than int: the last case expects INT_MAX * 100 + 8, which an int
        // cannot hold.
        std::vector<SkillOffer::Entry> offered;
    } cases[] = {
        {"a fresh run", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"levels 2 of 3 offered as 200 + id, maxed ones left out",
         levels({{S::FireBullet, 2}, {S::FireWall, 3}, {S::Baoji, 1}, {S::Bomb, 1}, {S::Gong, 4}}),
         {200, 102, 4, 5, 6, 7, 408}},
        {"only the attack bonus left", onlyGong(2), {208}},
        {"an attack bonus no run reaches, without wrapping",
         onlyGong(INT_MAX),
         {SkillOffer::Entry{INT_MAX} * 100 + 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(SkillOffer::candidates(c.skills), c.offered) << c.name;
}

TEST(RandomSortList, ShufflesACopyAsTheSeedDecides) {
    const std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::seed(99);
    const std::vector<int> first = RandomSortList(list);
    // Seeding again puts the generator back at the same start, so the second shuffle has to repeat
    // the first.
    engine::Random::seed(99);
    EXPECT_EQ(RandomSortList(list), first) << "a seeded run shuffles the same way";
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), list.begin(), list.end()));
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "the input is left as it was";
    // Every element reaches the front in some shuffle: no position is fixed.
    std::vector<bool> led(list.size());
    // With even odds, a given element would miss the front in all 400 shuffles with a chance of
    // (8/9)^400, which is practically nil. The fixed seed also makes the outcome the same on each
    // run.
    for (int i = 0; i < 400; ++i)
        led[static_cast<std::size_t>(RandomSortList(list).front())] = true;
    EXPECT_TRUE(std::all_of(led.begin(), led.end(), [](bool b) { return b; }));
    EXPECT_TRUE(RandomSortList(std::vector<int>{}).empty());
}

struct SkillTexts : ::testing::Test {
    Profile profile;
};

// The level passed in is the one already held, so the text describes the next: skill 0 at level 2
// promises three fires, and skill 2 at level 1 promises 30%. The green line depends on
// skill_advance_lv alone, not on the level.
TEST_F(SkillTexts, EachCardDescribesItsLevelAndAddsTheGreenMasteredLine) {
    const struct {
        int id, level;
        const char* plain;
        const char* mastery;
    } cases[] = {
        {0, 0, "人物發出1團火自動攻擊敵人。", "擁有穿透功能"},
        {0, 2, "人物發出3團火自動攻擊敵人。", "擁有穿透功能"},
        {1, 1, "以人物為圓心圍繞2個火，對敵人造成傷害。", "範圍傷害增加"},
        {2, 0, "人物增加10%的暴擊率。", "暴擊率提升30%"},
        {2, 1, "人物增加30%的暴擊率。", "暴擊率提升30%"},
        {2, 2, "人物增加50%的暴擊率。", "暴擊率提升30%"},
        {3, 0, "被九陽真氣打死的敵人有機率爆炸對周圍造成傷害。", "爆炸機率100%"},
        {4, 0, "每隔10秒形成一個5秒的保護罩不受傷害。", "發動間隔降低為5秒"},
        {5, 0, "被九陽真氣打中的敵人會持續掉血直到死亡。", "敵人掉血速度增加"},
        {6, 0, "有機率直接殺死敵人小兵。", "秒殺機率提升"},
        {7, 0, "對boss傷害翻倍。", "傷害變為4倍"},
        {8, 0, "臨時攻擊力+3。", "臨時攻擊力翻倍"},
        {8, 5, "臨時攻擊力+3。", "臨時攻擊力翻倍"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.level));
        profile.skill_advance_lv[static_cast<std::size_t>(c.id)] = 0;
        EXPECT_EQ(getSkillInfo(profile, c.id, c.level), c.plain);
        profile.skill_advance_lv[static_cast<std::size_t>(c.id)] = 1;
        EXPECT_EQ(getSkillInfo(profile, c.id, c.level),
                  std::string(c.plain) + "\n<color=#00FF00>【已專精】" + c.mastery + "</color>");
    }
    // An id outside 0 to 8 gives an empty text, and must not be used to index the profile's nine
    // mastery levels.
    for (int unknown : {-1, 9, 100}) EXPECT_EQ(getSkillInfo(profile, unknown, 0), "") << unknown;
}

// A skill with a single level has one real title, and its other cells hold an x. The attack bonus
// has no cap, so its title must not depend on the level.
TEST_F(SkillTexts, TitlesByLevelAndTheAttackBonusAlwaysTheSame) {
    EXPECT_EQ(skillTitle(0, 0), "真氣外溢1");
    EXPECT_EQ(skillTitle(2, 2), "九陽入體·極");
    EXPECT_EQ(skillTitle(7, 0), "九陽破");
    EXPECT_EQ(skillTitle(3, 1), "x") << "a cell no card shows";
    for (int level : {0, 1, 7}) EXPECT_EQ(skillTitle(8, level), "真气破");
    EXPECT_EQ(CHOU_INFO0[8], "【真氣破】");
}

}  // namespace
}  // namespace qb
