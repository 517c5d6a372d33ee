/*
 * Kicks a camera's shake twice and steps it until it rests, checking that neither the holder's
 * position nor the game's random state changes.
 */
#include "feedback/screen_shake.h"

#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/core/random.h"

namespace qb {
namespace {

TEST(ScreenShake, MovesOnlyWhatIsDrawnAndDiesAwaySoon) {
    engine::Node holder("camera");
    auto& camera = holder.add<engine::Camera>();
    ScreenShake shake(camera);
    engine::Random::seed(5);
    const auto drawn = engine::Random::state();

    shake.kick(0.12f);
    shake.kick(0.05f);  // a weaker kick does not cut a stronger shake short
    shake.step();
    EXPECT_GT(std::abs(camera.shake.x) + std::abs(camera.shake.y), 0.05f);
    // Starts at 1 for the step already taken; the limit of 100 ends the loop if the shake does not
    // die away.
    int steps = 1;
    for (; steps < 100 && (camera.shake.x != 0 || camera.shake.y != 0); ++steps) shake.step();
    EXPECT_LE(steps, 25) << "gone within half a second";
    EXPECT_EQ(holder.position, (engine::Vec3{}));
    EXPECT_EQ(engine::Random::state(), drawn) << "no draw from the game's random source";
}

}  // namespace
}  // namespace qb
