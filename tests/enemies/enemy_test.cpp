/*
 * Drives single enemies step by step through spawning, being hit, burning, dying, walking and
 * attacking, and checks both their own state and what they leave on the layer, in the sounds and
 * in the run's totals. Enemies are cloned from templates and take their health from the level, so
 * a test that depends on health sets game_level before spawning. Most behaviour happens inside
 * step(), at 0.02 s a step, so durations are checked as step counts. Timers fire when they exceed
 * their limit, which is why many expected counts are one more than the plain division.
 */
#include "enemies/enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hero/actor_fixture.h"
#include "platform/anim/animation_player.h"
#include "platform/audio/clip.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace qb::testing {
namespace {

using engine::Node;
using engine::Vec3;

struct EnemyTest : ActorFixture {
    // An enemy as the battle loop spawns it: cloned into the layer, then let loose.
    Enemy& enemy(const std::string& path, Vec3 pos, bool boss = false) {
        Enemy& e = *spawn(path, pos).get<Enemy>();
        // A template starts as scenery with this flag set, and scenery neither walks nor turns to
        // the hero.
        e.in_qun_zhong = false;
        // Only ever switches the flag on; without `boss` the template's own value stands.
        if (boss) e.is_boss = true;
        return e;
    }
    // The stand-in sound source made to play a clip, with the sound on, so that its plays count.
    void audible(engine::SoundSource& source) {
        // A source with no clip, or with the sound off, would leave the play count unmoved, so
        // tests that count plays call this first. Two silent samples are enough.
        engine::ClipLibrary::add("blip", engine::AudioClip{{0, 0}});
        source.clip = "blip";
        session.profile.is_sound = 1;
    }
    // Nodes with `tag` that were not on the layer at the last call: what was fired since.
    int newlyTagged(const std::string& tag, std::vector<engine::NodeRef>& seen) {
        // References are kept instead of raw pointers because a reference goes empty when its node
        // dies; a new node placed at a freed address is then not taken for a known one.
        int fresh = 0;
        std::vector<engine::NodeRef> now;
        for (auto& c : layer->children()) {
            if (c->tag != tag || c->destroyed()) continue;
            const bool known = std::any_of(seen.begin(), seen.end(), [&](const engine::NodeRef& r) {
                return r.get() == c.get();
            });
            fresh += !known;
            now.push_back(c->ref());
        }
        // Replaced, not extended, so nodes that have left the layer are dropped.
        seen = std::move(now);
        return fresh;
    }
    // The steps between successive appearances of `tag` over `steps` steps.
    std::vector<int> intervals(const std::string& tag, int steps) {
        std::vector<engine::NodeRef> seen;
        std::vector<int> out;
        // The first appearance only starts the count. Appearances at steps 40, 160 and 290 give
        // {120, 130}, and several nodes in one step count as one appearance.
        int last = -1;
        for (int n = 1; n <= steps; ++n) {
            step();
            if (newlyTagged(tag, seen) == 0) continue;
            if (last >= 0) out.push_back(n - last);
            last = n;
        }
        return out;
    }
};

TEST_F(EnemyTest, FightersAndBossesTakeTheirScaleAndARandomFacing) {
    int mirrored = 0;
    for (int i = 0; i < 40; ++i) {
        // Alternates the two kinds, giving 20 of each. Mirroring shows as a negative x scale,
        // hence the absolute value in the size check.
        const bool boss = i % 2 == 1;
        Node& n = spawn(boss ? "Pre/boss1" : "Pre/enemy1", {0, 0, 0});
        const float s = boss ? 0.6f : 0.38f;
        EXPECT_FLOAT_EQ(std::abs(n.scale.x), s);
        EXPECT_FLOAT_EQ(n.scale.y, s);
        EXPECT_EQ(n.scale.z, 1);
        mirrored += n.scale.x < 0;
        EXPECT_FALSE(n.get<Enemy>()->efx_fire.activeSelf());
        EXPECT_TRUE(n.get<Enemy>()->in_qun_zhong) << "scenery until spawned by the battle loop";
    }
    // The facing is random, so only a wide band is demanded: 6 to 34 of the 40.
    EXPECT_GT(mirrored, 5);
    EXPECT_LT(mirrored, 35);
}

TEST_F(EnemyTest, HealthFollowsTheLevel) {
    // A fighter has level + 1 health (level 8 gives 9) and a boss 20 times that (level 9 gives
    // 200).
    const struct {
        const char* path;
        bool boss;
        int level;
        float hp;
    } cases[] = {{"Pre/enemy0", false, 0, 1},
                 {"Pre/enemy2", false, 8, 9},
                 {"Pre/boss0", true, 9, 200},
                 {"Pre/boss1", true, 19, 400}};
    for (auto c : cases) {
        game().visit.game_level = c.level;
        Enemy& e = enemy(c.path, {0, 0, 0}, c.boss);
        // Health is read after one step, once the enemy has had its first update with this level.
        step();
        EXPECT_EQ(e.enemy_hp, c.hp) << c.path << " at level " << c.level;
        EXPECT_EQ(e.enemy_max_hp, c.hp);
        EXPECT_EQ(e.act_index, 10) << "idle until it sees the hero";
        e.node().destroy();
    }
}

TEST_F(EnemyTest, AHitShowsTheDamageSparksAndStunsForHalfASecond) {
    // Level 4 gives 5 health, so the first blow of 3 leaves 2 and the last one leaves -1.
    game().visit.game_level = 4;
    audible(sceneNode<engine::SoundSource>("as_enemy_hit"));
    Enemy& e = enemy("Pre/enemy0", {1, 2, -3});
    step();
    e.beAttack(0, 3, 1);
    EXPECT_EQ(sceneNode<engine::SoundSource>("as_enemy_hit").playCount(), 1);
    EXPECT_EQ(e.enemy_hp, 2);
    EXPECT_TRUE(e.be_hiting);
    EXPECT_EQ(e.sp_efx.current(), "aid");
    ASSERT_NE(e.node().child("hit_efx"), nullptr);
    EXPECT_EQ(e.node().child("hit_efx")->position, (Vec3{0, 0.5f, -1}));
    Node* number = layer->child("up_txt");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->get<engine::WorldText>()->text, "-3");

    e.beAttack(0, 3, 1);
    EXPECT_EQ(e.enemy_hp, 2) << "stunned: ignored";
    EXPECT_EQ(sceneNode<engine::SoundSource>("as_enemy_hit").playCount(), 1) << "and silent";
    step(2);
    EXPECT_GT(e.rigid_body.velocity().y, 0) << "knocked up by angle 0";
    // With the 2 steps above this makes 32, or 0.64 s, safely past the half-second stun.
    step(30);
    EXPECT_FALSE(e.be_hiting);
    e.beAttack(0, 3, 1);
    EXPECT_EQ(e.enemy_hp, -1) << "health may go below zero";
}

struct Burning : EnemyTest {
    void SetUp() override {
        EnemyTest::SetUp();
        session.skills[SkillId::Burn] = 1;
        session.profile.role_gong_atk = 12;
        // Gives 51 health, enough to outlast the burning in these tests.
        game().visit.game_level = 50;
    }
    // Steps until the health drops; the steps taken (or -1 after `limit`).
    int stepsToTick(Enemy& e, int limit) {
        // Measured from the moment of the call, and any loss counts as a tick, so nothing else may
        // hurt the enemy meanwhile.
        const float before = e.enemy_hp;
        for (int n = 1; n <= limit; ++n) {
            step();
            if (e.enemy_hp < before) return n;
        }
        return -1;
    }
};

TEST_F(Burning, ABlowSetsItAlightAndItBurnsAFifthOfTheAttackEveryTwoSeconds) {
    Enemy& e = enemy("Pre/enemy0", {0, 0, -5});
    step();
    // A blow of no damage still ignites, which leaves burning as the only cause of a loss.
    e.beAttack(0, 0, 1);
    EXPECT_TRUE(e.efx_fire.activeSelf());
    // Waiting for the first tick lines the count up with the burn timer. From there 100 steps make
    // 2 s exactly, and the 101st passes it.
    ASSERT_GT(stepsToTick(e, 200), 0);
    const float afterTick = e.enemy_hp;
    EXPECT_EQ(stepsToTick(e, 101), 101) << "the interval is exceeded, not reached";
    // A fifth of 12 is 2.4, and the loss is the whole number 2.
    EXPECT_EQ(e.enemy_hp, afterTick - 2) << "a fifth of 12";
    EXPECT_NE(layer->child("up_txt_burn"), nullptr);
}

TEST_F(Burning, NoTickWhileStunned) {
    Enemy& e = enemy("Pre/enemy0", {0, 0, -5});
    step();
    const float start = e.enemy_hp;
    // Twenty stuns of half a second span several burn intervals, so a burn that ignored the stun
    // would show as lost health.
    for (int i = 0; i < 20; ++i) {  // a harmless blow as each stun ends, for about ten seconds
        e.beAttack(0, 0, 1);
        while (e.be_hiting) step();
    }
    EXPECT_EQ(e.enemy_hp, start);
}

TEST_F(EnemyTest, AnInstantKillShowsItsMarkAndTheFighterNeverBursts) {
    session.skills[SkillId::SecondKill] = 1;
    session.profile.skill_advance_lv[6] = 1;
    game().visit.game_level = 50;
    Enemy& e = enemy("Pre/enemy1", {0, 0, -5});
    step();
    int blows = 0;
    // Ordinary blows take 1 of the 51 health each, so the loop ends even without an instant kill;
    // the mark checked below is what proves that one happened.
    while (e.enemy_hp > 0 && blows < 200) {
        e.beAttack(0, 1, 1);
        ++blows;
        // 26 steps are 0.52 s, just past the stun, so the next blow counts. Nothing is stepped
        // after the killing blow, so the enemy and its mark are still there to inspect.
        if (e.enemy_hp > 0) step(26);
    }
    ASSERT_LT(blows, 200) << "a fifth of the blows kill at once";
    EXPECT_EQ(e.enemy_hp, 0);
    bool marked = false;
    for (auto& child : layer->children())
        if (auto* text = child->get<engine::WorldText>()) marked = marked || text->text == "-殺";
    EXPECT_TRUE(marked);
}

TEST_F(EnemyTest, AStrikeInProgressKeepsPlayingThroughAHit) {
    Enemy& e = enemy("Pre/enemy2", {0, 0, 0});
    step();
    // With no delay left, the strike begins within the enemyAct call itself.
    e.atk_delay = 0;
    e.enemyAct(1);
    ASSERT_TRUE(e.atk_ing);
    e.beAttack(30, 0, 1);
    // A hit normally switches to "aid"; during a strike the stun applies but the animation is left
    // alone.
    EXPECT_EQ(e.sp_efx.current(), "gj");
    EXPECT_TRUE(e.be_hiting);
}

TEST_F(EnemyTest, AKilledFighterPaysOutAfterItsDyingDelay) {
    auto& deathSound = sceneNode<engine::SoundSource>("as_dead");
    audible(deathSound);
    Enemy& e = enemy("Pre/enemy1", {-2, 1, -4});
    step();
    // Taken while the enemy is alive. After the 17th step the node is gone and `e` must not be
    // touched; only this reference can tell.
    const engine::NodeRef node = e.node().ref();
    e.beAttack(0, 5, 1);
    step(15);  // 0.3 s: still dying
    EXPECT_TRUE(node);
    EXPECT_EQ(game().visit.game_get_exp, 0);
    step(2);
    EXPECT_FALSE(node);
    EXPECT_EQ(game().visit.game_get_exp, 1);
    EXPECT_EQ(game().visit.game_get_nei, 2);
    EXPECT_EQ(game().visit.game_get_book, 0);
    EXPECT_EQ(deathSound.playCount(), 1);
    Node* cloud = layer->child("dead_efx");
    ASSERT_NE(cloud, nullptr);
    EXPECT_NEAR(cloud->position.x, -2, 1e-5);
    // The cloud appears where the fighter stood, shifted by -0.1 in depth.
    EXPECT_NEAR(cloud->position.z, -4.1f, 1e-5);
}

TEST_F(EnemyTest, BossesPayAManualAndTheBossTurnWraps) {
    for (int turn : {0, 1, 2}) {
        game().visit.boss_index = turn;
        Enemy& boss = enemy("Pre/boss" + std::to_string(turn), {0, 0, 0}, true);
        step();
        // Setting the health directly is enough, because death is noticed during a step and not
        // only inside beAttack. The 20 steps, 0.4 s, outlast the dying delay.
        boss.enemy_hp = 0;
        step(20);
        EXPECT_EQ(game().visit.boss_index, (turn + 1) % 3);
    }
    // The totals add up over the three bosses: 100 nei, one book and one experience each.
    EXPECT_EQ(game().visit.game_get_nei, 300);
    EXPECT_EQ(game().visit.game_get_book, 3);
    EXPECT_EQ(game().visit.game_get_exp, 3);
}

TEST_F(EnemyTest, TheBossBarFollowsHealth) {
    auto& fill = sceneNode<engine::Image>("img_boss_hp");
    fill.node().parent()->setActive(true);  // as a boss level shows it
    game().visit.game_level = 9;
    Enemy& boss = enemy("Pre/boss2", {0, 0, 0}, true);
    step();
    boss.enemy_hp = 50;
    step();
    // Level 9 gives a boss 200 health, so 50 left fills a quarter.
    EXPECT_FLOAT_EQ(fill.fill, 0.25f);
}

TEST_F(EnemyTest, AnEnemyInSightWalksTowardsTheHeroAndStopsWithinReach) {
    hero({-2, 0, -5});
    Enemy& e = enemy("Pre/enemy0", {2, 0, -5});
    step(10);
    EXPECT_TRUE(e.in_watch_wide);
    EXPECT_EQ(e.sp_efx.current(), "xz");
    EXPECT_GT(e.node().scale.x, 0) << "unmirrored art faces left, towards the hero";
    EXPECT_LT(e.rigid_body.velocity().x, 0);
    step(300);
    // The gap is signed: a positive value also shows that the enemy stopped on its own side and
    // did not walk through the hero.
    const float gap = e.node().position.x - game().sp_role().position.x;
    EXPECT_GT(gap, 0.3f);
    EXPECT_LT(gap, 1.3f);
}

TEST_F(EnemyTest, ScenerySpawnedEnemiesStandStill) {
    hero({-2, 0, -5});
    // Uses spawn() and not enemy(), so the scenery flag stays set. The positions are those of the
    // walking test, where the same enemy does move.
    Node& n = spawn("Pre/enemy0", {2, 0, -5});
    step(30);
    EXPECT_EQ(n.position.x, 2);
    EXPECT_EQ(n.get<Enemy>()->sp_efx.current(), "dj");
}

TEST_F(EnemyTest, AShooterInRangeFiresAtUnevenIntervalsOfTwoToThreeSeconds) {
    game().visit.role_wudi_state = true;  // the darts land; the hero stays as it is
    game().visit.role_wudi_time = 1000;
    hero({0, 0, -5});
    enemy("Pre/enemy1", {-3, 0, -5});  // 3 from the hero: close enough to shoot, not to strike
    // At the slowest pace of 151 steps a shot, six shots take 906 steps, so 1000 leave room for
    // the five gaps required.
    const std::vector<int> gaps = intervals("bullet_e", 1000);  // 20 s
    ASSERT_GE(gaps.size(), 5u);
    for (int gap : gaps) {
        EXPECT_GT(gap, 100) << "more than 2 s";
        EXPECT_LE(gap, 151) << "at most 3 s and the step that sees it exceeded";
    }
    // Equal extremes would mean a fixed interval, which the range check alone would let through.
    EXPECT_NE(*std::min_element(gaps.begin(), gaps.end()),
              *std::max_element(gaps.begin(), gaps.end()));
}

TEST_F(EnemyTest, ABossInReachReleasesAWaveEachTimeItsTimerExceedsASecond) {
    audible(sceneNode<engine::SoundSource>("as_boss_skill"));
    game().visit.role_wudi_state = true;
    game().visit.role_wudi_time = 1000;
    hero({0, 0, -5});
    Enemy& boss = enemy("Pre/boss0", {-1.5f, 0, -5});
    // Turned into a boss through joinFight, not through the helper's flag.
    boss.joinFight(true);
    const std::vector<int> gaps = intervals("gong_e", 400);
    ASSERT_GE(gaps.size(), 3u);
    // The timer grows by 0.02 a step and must pass 1 s, not reach it: 50 steps reach it, the
    // 51st passes it (the float sum of fifty 0.02 steps is not above 1).
    for (int gap : gaps) EXPECT_EQ(gap, 51);
    // The first wave opens no gap, so there is one more cast than there are gaps.
    EXPECT_EQ(sceneNode<engine::SoundSource>("as_boss_skill").playCount(),
              static_cast<int>(gaps.size()) + 1)
        << "each cast sounds";
}

TEST_F(EnemyTest, AnEnemyStraightBelowTheHeroAimsAtFortyFiveDegrees) {
    // The depth follows the height (z = y - 5), so a height gap counts twice: the offset
    // (0, dy, dy) is 45 degrees off the vertical.
    // A shooter within its range stands still, so its aim stays on the same offset.
    hero({0, 2, -3});
    Enemy& e = enemy("Pre/enemy1", {0, 0, -5});
    // A few steps let the enemy notice the hero and set its angle. Here the offset is (0, 2, 2),
    // and equal height and depth give 45 degrees.
    step(3);
    ASSERT_TRUE(e.in_watch_wide);
    EXPECT_EQ(e.node().position, (Vec3{0, 0, -5}));
    EXPECT_NEAR(e.sp_angle, 45, 1e-3f);
}

}  // namespace
}  // namespace qb::testing
