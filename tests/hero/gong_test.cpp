/*
 * Checks the wave the battle controller makes with addGong(): its size, the vibration, how long it
 * lives, which way it pushes and whom it strikes. The controller puts the new wave last in
 * `layer`, so tests pick it up from the back of the children. Strikes, pushes and removals are
 * read only after step() has run the simulation. The trained level and the vibration setting come
 * from the session's profile, which a test changes before it asks for a wave.
 */
#include "hero/gong.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/blow_angle.h"
#include "enemies/enemy.h"
#include "hero/actor_fixture.h"
#include "hero/role.h"
#include "platform/anim/skeleton.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/device/device.h"

namespace qb::testing {
namespace {

using engine::Node;
using engine::Vec3;

using GongTest = ActorFixture;

TEST_F(GongTest, TheWaveGrowsWithTheFirstTrainedValue) {
    const struct {
        int level;
        float scale;
    } cases[] = {{0, 2}, {25, 3}, {49, 3.96f}};
    hero({0.5f, 1, -4});
    for (auto c : cases) {
        session.profile.role_skill_lv[0] = c.level;
        game().addGong();
        Node* wave = layer->children().back().get();
        ASSERT_EQ(wave->name(), "gong");
        EXPECT_NEAR(wave->scale.x, c.scale, 1e-5) << c.level;
        EXPECT_NEAR(wave->scale.y, c.scale, 1e-5) << c.level;
        EXPECT_EQ(wave->scale.z, 1);
        EXPECT_EQ(wave->position, (Vec3{0.5f, 1, -4})) << "centred on the hero";
        wave->destroy();
        step();
    }
}

TEST_F(GongTest, VibratesOncePerWaveOnlyWhenVibrationIsOn) {
    hero();
    // Only 1 means on; 2 is tried to show that a nonzero setting is not enough.
    for (int setting : {0, 2, 1}) {
        session.profile.is_zhendong = setting;
        const int before = engine::Device::vibrationCount();
        game().addGong();
        EXPECT_EQ(engine::Device::vibrationCount() - before, setting == 1 ? 1 : 0) << setting;
    }
}

TEST_F(GongTest, TheWaveLivesForOnePlayOfItsAnimation) {
    const engine::SkeletonData* skeleton = engine::SkeletonLibrary::get("gong");
    ASSERT_NE(skeleton, nullptr);
    const float seconds = skeleton->animations.at("gong").duration;
    // Rounded, not truncated: a float quotient a hair under a whole number would otherwise lose a
    // step and shift both checks below.
    const int steps = static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime));
    ASSERT_GT(steps, 1);
    hero();
    game().addGong();
    // A NodeRef can be asked whether its node still exists; a plain pointer would dangle once the
    // wave is gone.
    const engine::NodeRef wave = layer->children().back()->ref();
    step(steps - 1);
    EXPECT_TRUE(wave.alive()) << "one step short of " << seconds << " s";
    step();
    EXPECT_FALSE(wave) << "gone after " << seconds << " s of game time";
}

// `offset` leads from the hero to the enemy. `angle` is in degrees counterclockwise from straight
// up, so 90 is left and -90 is right.
struct BlowCase {
    const char* where;
    Vec3 offset;
    float angle;
};

TEST_F(GongTest, EnemiesArePushedAwayFromTheHero) {
    const BlowCase cases[] = {
        {"left", {-1, 0, 0}, 90},
        {"right", {1, 0, 0}, -90},
        {"above", {0, 1, 0}, 0},
        {"below", {0, -1, 0}, 180},
        // With the depth following y, an enemy straight above lies up and behind: 45 degrees.
        {"above, sorted", {0, 1, 1}, 45},
    };
    Node& role = hero({0, 0, -5});
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_NEAR(blowAngle(role.position, role.position + c.offset), c.angle, 1e-3);
        Node& enemy = spawn("Pre/enemy0", role.position + c.offset);
        game().addGong();
        step(2);  // the blow lands in the first step, its push moves the body in the next
        expectMovingAlong(enemy, c.angle);
        const Enemy& struck = *enemy.get<Enemy>();
        EXPECT_EQ(struck.enemy_hp, struck.enemy_max_hp - 1) << "struck once";
        // Removes this case's enemy and wave but keeps the hero, so that nothing left over strikes
        // or is struck in the next case.
        for (auto& child : layer->children())
            if (child.get() != &role) child->destroy();
        step();
    }
}

TEST_F(GongTest, EachWaveStrikesOnlyTheOtherSide) {
    Node& role = hero({0, 0, -1});
    Node& enemy = spawn("Pre/enemy2", {0.3f, 0, -1});
    Enemy& foe = *enemy.get<Enemy>();
    step();  // first enable: health from the level
    const float full = foe.enemy_hp;

    // The enemies' wave is spawned by hand and started with initEfx(), since addGong() makes the
    // hero's.
    engine::Resources::spawn("Pre/gong_e", *layer, Vec3{0.3f, 0, -1})->get<Gong>()->initEfx();
    step();
    EXPECT_EQ(foe.enemy_hp, full) << "an enemy wave spares enemies";
    EXPECT_EQ(session.profile.role_hp, 2) << "and hurts the hero";
    EXPECT_TRUE(role.get<Role>()->be_hiting);

    game().addGong();
    step();
    EXPECT_EQ(foe.enemy_hp, full - 1) << "the hero's wave strikes the enemy";
    EXPECT_EQ(session.profile.role_hp, 2) << "and spares the hero";
}

}  // namespace
}  // namespace qb::testing
