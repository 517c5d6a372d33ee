/*
 * Checks when an enemy notices the hero and when it loses sight of it. Each case places the two a
 * set distance apart, takes one step, changes something and takes a second step, reading
 * in_watch_wide after each. The distances lie around the point where the two areas touch, and the
 * changes cover a hero switched off, a hero moving away and an enemy in the middle of a strike.
 */
#include <gtest/gtest.h>

#include <functional>

#include "enemies/enemy.h"
#include "hero/actor_fixture.h"
#include "platform/core/node.h"

namespace qb::testing {
namespace {

using engine::Node;

// The sight's centre (0.5 above a fighter's feet at scale 0.38) level with the hero's area
// (0.25 above its feet); touching when the centres are 11 + 0.3 apart.
constexpr float kHeroAreaY = 0.25f, kSightY = 0.5f * 0.38f;
constexpr float kTouching = 11.0f + 0.3f;

struct SightCase {
    const char* name;
    float apart;                                // between the two centres, along x
    std::function<void(Enemy&, Node&)> before;  // just before the second step
    bool seenFirst, seenAfter;
};

void nothing(Enemy&, Node&) {}

class EnemySight : public ActorFixture, public ::testing::WithParamInterface<SightCase> {};

TEST_P(EnemySight, TheHeroIsSeenWhileItOverlapsTheSightAndTheEnemyIsNotStriking) {
    const SightCase& c = GetParam();
    Node& role = hero({0, 0, -1});
    // The feet are placed at 0.25 - 0.19 = 0.06, which brings the sight's centre to 0.25, the
    // height of the hero's area. The distance between the centres is then exactly c.apart.
    Enemy& e = *spawn("Pre/enemy2", {c.apart, kHeroAreaY - kSightY, -1}).get<Enemy>();
    e.in_qun_zhong = false;
    step();
    EXPECT_EQ(e.in_watch_wide, c.seenFirst) << c.name;
    c.before(e, role);
    step();
    EXPECT_EQ(e.in_watch_wide, c.seenAfter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemySight,
    ::testing::Values(SightCase{"inside", kTouching - 1, nothing, true, true},
                      SightCase{"just_outside", kTouching + 0.01f, nothing, false, false},
                      SightCase{"on_the_edge", kTouching, nothing, true, true},
                      SightCase{"hero_switched_off", kTouching - 1,
                                [](Enemy&, Node& role) { role.setActive(false); }, true, false},
                      SightCase{"striking_enemy_does_not_see_the_hero", kTouching - 1,
                                [](Enemy& e, Node&) {
                                    e.atk_ing = true;
                                    // Cleared by hand because the first step has already set it;
                                    // staying false then shows that a striking enemy does not
                                    // notice the hero anew.
                                    e.in_watch_wide = false;
                                },
                                true, false},
                      SightCase{"striking_enemy_still_loses_a_hero_that_leaves", kTouching - 1,
                                [](Enemy& e, Node& role) {
                                    e.atk_ing = true;
                                    // Moves the centres from 10.3 to 15.3 apart, beyond the 11.3
                                    // at which they touch.
                                    role.position.x = -5;
                                },
                                true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb::testing
