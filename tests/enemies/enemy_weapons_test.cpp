// The enemies' weapons: projectiles fired by type, their flight and lifetime, what touching the
// hero costs, and the strike of a fighter's body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/blow_angle.h"
#include "enemies/bullet_enemy.h"
#include "enemies/enemy.h"
#include "hero/actor_fixture.h"
#include "hero/role.h"
#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"

namespace qb::testing {
namespace {

using engine::Node;
using engine::Vec3;

// Shots are told apart from the other nodes of the layer by their tag alone, so the helper works
// for each type whatever its clone is called. The tests read it before a step to see what was
// fired and after steps to see what is left.
struct EnemyWeapons : ActorFixture {
    Enemy& enemy(const std::string& path, Vec3 pos) {
        Enemy& e = *spawn(path, pos).get<Enemy>();
        e.in_qun_zhong = false;
        return e;
    }
    std::vector<Node*> shots() const {
        std::vector<Node*> out;
        // A shot marked as destroyed no longer counts, even while it is still listed among the
        // layer's children.
        for (auto& c : layer->children())
            if (c->tag == "bullet_e" && !c->destroyed()) out.push_back(c.get());
        return out;
    }
    // Counts down from the 3 hearts the fixture's SetUp gives, so a test that runs several cases
    // has to put role_hp back to 3 before each.
    int heartsLost() const { return 3 - session.profile.role_hp; }
};

struct ShotCase {
    int type;
    const char* name;  // the clone's name; none for a type that fires nothing
    int count;
    Vec3 offset;
    float force;
};

// The last two rows expect nothing to be fired. Their null name is not compared, since the loops
// over the fired shots have nothing to visit.
constexpr ShotCase kShots[] = {
    {0, "bullet_e0", 1, {0, 0.3f, -0.1f}, 300},
    {11, "bullet_e1", 1, {0, 0.5f, -0.1f}, 5},
    {12, "bullet_e2", 6, {0, 0.5f, -0.1f}, 200},
    {5, nullptr, 0, {}, 0},
    {-1, nullptr, 0, {}, 0},
};

// Each round fires once and checks twice: name, place and heading before any step has moved the
// shot, then the velocity after exactly one step.
TEST_F(EnemyWeapons, EachTypeFiresItsShotsFromItsOffsetWithItsHeadingAndPush) {
    const Vec3 at{-1.5f, -1, -6};
    const Vec3 target{2, 2, -3};
    for (const ShotCase& c : kShots) {
        SCOPED_TRACE(c.type);
        // The hero is placed before the enemy fires, because an aimed shot takes its heading from
        // where the hero stands. It is shown again each round, as the end of the round hides it.
        Node& hero_node = hero(target);
        Enemy& e = enemy("Pre/enemy1", at);
        e.addBulletEnemy(c.type);
        const std::vector<Node*> fired = shots();
        ASSERT_EQ(fired.size(), static_cast<std::size_t>(c.count));
        std::vector<float> headings;
        for (Node* shot : fired) {
            EXPECT_EQ(shot->name(), c.name);
            EXPECT_EQ(shot->position, at + c.offset);
            const auto* b = shot->get<BulletEnemy>();
            EXPECT_EQ(b->bullet_index, c.type);
            EXPECT_EQ(shot->rotation, b->b_angle);
            // Only a lone shot is aimed at the hero. The six of a ring share out the circle and
            // are checked together further down.
            if (c.count == 1) {
                EXPECT_FLOAT_EQ(b->b_angle, blowAngle(at + c.offset, target));
            }
            headings.push_back(b->b_angle);
        }
        step();
        for (Node* shot : fired) {
            const auto& body = *shot->get<engine::RigidBody2D>();
            // With the fixed step of 0.02 s, a force of 300 adds 300 * 0.02 = 6 divided by the
            // mass, and the drag then divides that by 1 + 0.02 * linearDrag.
            const float dt = engine::Time::fixedDeltaTime;
            // The push of one step, then one step of the body's drag.
            const float speed = c.force / body.mass * dt / (1 + dt * body.linearDrag);
            const engine::Vec2 along = engine::upRotated(shot->get<BulletEnemy>()->b_angle);
            const engine::Vec2 v = body.velocity();
            // The cross product of velocity and heading is zero when the two are parallel,
            // whatever the speed, so direction and speed are checked apart.
            EXPECT_NEAR(v.x * along.y - v.y * along.x, 0, 1e-4f) << "along the heading";
            // The homing shot adds its own push on its first step.
            if (c.type == 11) {
                // Its own push makes the speed hard to state exactly, so only the lower bound is
                // checked, with a thousandth of slack for rounding.
                EXPECT_GE(v.length(), speed * 0.999f);
            } else {
                EXPECT_NEAR(v.length(), speed, speed * 1e-3f);
            }
        }
        if (c.count == 6) {
            // Sorting makes the check independent of the order in which the six were spawned. A
            // start of 17, for example, gives 17, 77, 137, 197, 257 and 317: neighbours 60 degrees
            // apart, which closes the circle after six.
            std::sort(headings.begin(), headings.end());
            EXPECT_EQ(headings[0], std::floor(headings[0])) << "a whole-number start";
            EXPECT_GE(headings[0], 0);
            EXPECT_LT(headings[0], 360);
            for (std::size_t i = 1; i < headings.size(); ++i)
                EXPECT_FLOAT_EQ(headings[i] - headings[i - 1], 60);
        }
        // The next round counts every live shot on the layer and aims at a newly placed hero, so
        // shots, enemy and hero are all put away and a step is run before it begins.
        for (Node* shot : shots()) shot->destroy();
        e.node().destroy();
        hero_node.setActive(false);
        step();
    }
}

// Eight casts must give more than four different starts. Starts are whole degrees, so a chance
// repeat is allowed, while a fixed start or one that alternates between a few values fails.
TEST_F(EnemyWeapons, ARingStartsFromAFreshAngleEachCast) {
    Enemy& e = enemy("Pre/boss2", {0, 0, -5});
    std::vector<float> starts;
    for (int i = 0; i < 8; ++i) {
        e.addBulletEnemy(12);
        // A start lies below 360, so the first shot already replaces this value and the smallest
        // heading of the ring remains.
        float low = 360;
        for (Node* shot : shots()) {
            low = std::min(low, shot->get<BulletEnemy>()->b_angle);
            shot->destroy();
        }
        starts.push_back(low);
        step();
    }
    // std::unique drops only neighbouring duplicates, so the starts must be sorted for the
    // distance to be the number of different ones.
    std::sort(starts.begin(), starts.end());
    EXPECT_GT(std::unique(starts.begin(), starts.end()) - starts.begin(), 4);
}

// At 0.02 s a step the lifetimes are 0.5 s, 3 s and 1 s. Each is bracketed: all shots are still
// there one step before the end and none is left one step after it. For type 0 that means after 24
// and after 26 steps.
TEST_F(EnemyWeapons, EachShotLastsItsLifetime) {
    const struct {
        int type;
        int steps;
    } cases[] = {{0, 25}, {11, 150}, {12, 50}};
    // No hero in the arena: nothing cuts the flights short.
    for (auto c : cases) {
        SCOPED_TRACE(c.type);
        Enemy& e = enemy("Pre/enemy1", {2, 0, -5});
        e.addBulletEnemy(c.type);
        const std::size_t fired = shots().size();
        step(c.steps - 1);
        EXPECT_EQ(shots().size(), fired);
        step(2);
        EXPECT_TRUE(shots().empty());
        e.node().destroy();
        step();
    }
}

TEST_F(EnemyWeapons, AShotOnTheHeroIsSpentAndCostsAHeartUnlessTurnedAway) {
    enum class Guard { None, Shield, Stun };
    const struct {
        int type;
        Guard guard;
        int lost;
    } cases[] = {{0, Guard::None, 1},    {11, Guard::None, 1}, {12, Guard::None, 1},
                 {11, Guard::Shield, 0}, {0, Guard::Stun, 0},  {12, Guard::Shield, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.type);
        // Hearts are refilled for each case, so the loss read at the end belongs to this case
        // alone.
        session.profile.role_hp = 3;
        Node& hero_node = hero({0, 0, -5});
        Role& role = *hero_node.get<Role>();
        // Assigned in every case, not just the shielded ones, so that a shield from an earlier
        // case does not carry over.
        game().visit.role_wudi_state = c.guard == Guard::Shield;
        // Level with the hero, as a depth offset turns an aimed shot away. The ring's nearest
        // petal flies within 30 degrees of the hero, so it is cast close.
        Enemy& e = enemy("Pre/enemy1", {c.type == 12 ? -0.7f : -1.2f, 0, -5});
        e.in_qun_zhong = true;  // it fires only the shots of the test
        step();
        role.be_hiting = c.guard == Guard::Stun;
        e.addBulletEnemy(c.type);
        const std::size_t fired = shots().size();
        // These 40 steps are fewer than the 50 and 150 that types 12 and 11 live, so a shot of
        // those types that is missing here was ended by the contact and not by its age.
        step(40);
        EXPECT_EQ(heartsLost(), c.lost);
        EXPECT_LT(shots().size(), fired) << "the shot on the hero is gone";
        // The ring's other petals fly off in other directions and may still be on their way, so
        // for type 12 only a drop below the number fired is required.
        if (c.type != 12) {
            EXPECT_TRUE(shots().empty());
        }
        for (Node* shot : shots()) shot->destroy();
        e.node().destroy();
        hero_node.setActive(false);
        step();
    }
}

// Headings are degrees from straight up, negative to the right and positive to the left, so the
// sign alone tells which side the shot is steering for.
TEST_F(EnemyWeapons, TheHomingShotTurnsAfterAMovingHero) {
    Node& hero_node = hero({3, 0, -5});
    Enemy& e = enemy("Pre/boss1", {0, 0, -5});
    e.in_qun_zhong = true;
    e.addBulletEnemy(11);
    Node& shot = *shots().front();
    EXPECT_LT(shot.get<BulletEnemy>()->b_angle, 0) << "the hero stands to the right";
    step(5);
    // The hero jumps across to the other side in mid-flight. The 5 and 30 steps together stay well
    // inside the 150 this shot lives, so the reference to it remains good.
    hero_node.setWorldPosition({-3, 0.5f, -4.5f});
    step(30);
    const auto* b = shot.get<BulletEnemy>();
    EXPECT_GT(b->b_angle, 0) << "now to the left";
    EXPECT_EQ(shot.rotation, b->b_angle);
    EXPECT_LT(shot.get<engine::RigidBody2D>()->velocity().x, 0);
}

TEST_F(EnemyWeapons, AStrikeHurtsOnceHoweverLongItsContactLasts) {
    Node& hero_node = hero({0, 0, -5});
    Role& role = *hero_node.get<Role>();
    Enemy& e = enemy("Pre/enemy0", {0.6f, 0, -5});
    int strikes = 0;
    for (int i = 0; i < 200 && strikes < 2; ++i) {
        // State and hearts are read before the step, so that the step in which atk_ing turns on
        // can be recognised and the hearts lost before it compared.
        const bool was = e.atk_ing;
        const int before = heartsLost();
        step();
        if (!was && e.atk_ing) {
            ++strikes;
            // Each earlier strike has cost exactly one heart: none are gone when the first begins,
            // one when the second does.
            EXPECT_EQ(before, strikes - 1) << "nothing before the strike";
        }
        // The hero's stun wears off while the strike still plays: the strike is spent all the same.
        if (e.atk_ing && role.be_hiting) role.be_hiting = false;
        // Checked on every step of the strike, so a second heart taken by the same contact shows
        // at once, even after the stun has been lifted.
        if (e.atk_ing) {
            EXPECT_EQ(heartsLost(), strikes) << "strike " << strikes;
        }
    }
    // The loop also ends after 200 steps, which is 4 s, so this makes sure that it stopped because
    // of the second strike.
    ASSERT_EQ(strikes, 2);
    EXPECT_EQ(heartsLost(), 2);
}

}  // namespace
}  // namespace qb::testing
