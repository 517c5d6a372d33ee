/*
 * Checks the spawn draw in two ways: by the share of each kind and side over many seeded draws,
 * and by replaying one draw by hand from the same seed. The second fixes the order of the draws,
 * on which seeded replays depend.
 */
#include "battle/spawn_rule.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/random.h"

namespace qb::test {
namespace {

constexpr int kDraws = 30000;

struct KindCase {
    int boss_index;
    std::array<double, 3> chance;
};

TEST(SpawnRule, KindChancesDependOnWhetherTheFirstBossHasFallen) {
    for (const KindCase& c : {KindCase{0, {0.55, 0.0, 0.45}}, KindCase{1, {0.45, 0.10, 0.45}},
                              KindCase{2, {0.45, 0.10, 0.45}}}) {
        engine::Random::seed(99);
        std::array<int, 3> kinds{};
        int right = 0;
        for (int i = 0; i < kDraws; ++i) {
            const SpawnDraw d = drawSpawn(c.boss_index);
            ASSERT_GE(d.kind, 0);
            ASSERT_LE(d.kind, 2);
            ++kinds[static_cast<std::size_t>(d.kind)];
            ASSERT_EQ(std::abs(d.pos.x), 4.0f);
            ASSERT_GE(d.pos.y, -4.3f);
            ASSERT_LE(d.pos.y, 3.7f);
            ASSERT_EQ(d.pos.z, -1.0f);
            right += d.pos.x > 0;
        }
        // With 30000 draws a share strays by about 0.003, so 0.012 leaves some four standard
        // deviations.
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(kinds[k] / double(kDraws), c.chance[k], 0.012)
                << "boss " << c.boss_index << " kind " << k;
        EXPECT_NEAR(right / double(kDraws), 0.5, 0.012);
    }
    engine::Random::seed(5);
    // The tolerance above would let a rare kind 1 through; before the first boss falls there must
    // be none.
    for (int i = 0; i < kDraws; ++i) ASSERT_NE(drawSpawn(0).kind, 1);
}

TEST(SpawnRule, DrawsKindRollPercentSideThenHeight) {
    engine::Random::seed(1234);
    const SpawnDraw d = drawSpawn(1);
    const std::uint32_t after = engine::Random::next();

    engine::Random::seed(1234);
    const int c = engine::Random::range(0, 3);
    const int p = engine::Random::range(0, 100);
    const int e = engine::Random::range(0, 100);
    const float y = engine::Random::range(-4.3f, 3.7f);
    EXPECT_EQ(d.pos.x, e <= 49 ? 4.0f : -4.0f);
    EXPECT_EQ(d.pos.y, y);
    // Roll 1 is shared out again by percent: 30 in 100 stay kind 1, hence 1/3 of 0.30, or 0.10.
    const int kind = c != 1 ? c : (p >= 65 ? 0 : (p >= 30 ? 2 : 1));
    EXPECT_EQ(d.kind, kind);
    // An equal next value shows that drawSpawn() took no draw beyond these four.
    EXPECT_EQ(engine::Random::next(), after);
}

}  // namespace
}  // namespace qb::test
