/*
 * Drives the charge gauge by hand, one dealPower call for each step, and reads back the charge in
 * the run state, the image's fill and visibility, and the sound. A held step draws the charge
 * gathered so far and then adds to it, so the image trails the number by one step. The later tests
 * cover where the gauge stands, which follows from the hero's world position turned into canvas
 * units.
 */
#include "platform/audio/sound_source.h"
#include "platform/ui/image.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct PowerGauge : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        load();
    }
};

TEST_F(PowerGauge, AFullChargeTakesSixtyStepsAndTheGaugeLagsOneStep) {
    // An untrained step adds 1 towards the maximum of 60, so 59 calls stop just short.
    for (int i = 0; i < 59; ++i) game->parts().charge.dealPower(true);
    EXPECT_LT(session.run.press_power_num, session.run.press_power_max_num);
    game->parts().charge.dealPower(true);
    EXPECT_FLOAT_EQ(component<engine::Image>("img_power").fill, 59.0f / 60.0f);
    EXPECT_GE(session.run.press_power_num, session.run.press_power_max_num);
    EXPECT_TRUE(game->visit.role_in_jq);
    EXPECT_TRUE(component<engine::Image>("img_power").node().activeSelf());
    game->parts().charge.dealPower(true);
    EXPECT_EQ(component<engine::Image>("img_power").fill, 1);
    // The fill stops at 1 but the number runs on: 62 held steps leave 62, not 60.
    game->parts().charge.dealPower(true);
    EXPECT_EQ(component<engine::Image>("img_power").fill, 1);
    EXPECT_FLOAT_EQ(session.run.press_power_num, 62);
}

TEST_F(PowerGauge, TrainedChargeSpeedFillsFaster) {
    // Level 10 doubles the gain to 2 a step, so 30 steps gather 60; the tolerance allows for
    // rounding in the float sum.
    session.profile.role_skill_lv[2] = 10;
    for (int i = 0; i < 30; ++i) game->parts().charge.dealPower(true);
    EXPECT_NEAR(session.run.press_power_num, 60, 1e-3);
}

TEST_F(PowerGauge, ReleasingDropsTheChargeAtOnce) {
    for (int i = 0; i < 20; ++i) game->parts().charge.dealPower(true);
    session.run.press_power_state = 1;
    game->parts().charge.dealPower(false);
    EXPECT_EQ(session.run.press_power_num, 0);
    EXPECT_EQ(session.run.press_power_state, 0);
    EXPECT_FALSE(game->visit.role_in_jq);
    EXPECT_FALSE(component<engine::Image>("img_power").node().activeSelf());
    // The next held step draws the emptied charge before adding to it, so any remnant of the 20
    // steps would show as a fill above 0.
    game->parts().charge.dealPower(true);
    EXPECT_EQ(component<engine::Image>("img_power").fill, 0);
}

TEST_F(PowerGauge, ChargingSoundsOnlyWithTheSoundOnAndIsNotRestartedWhilePlaying) {
    session.profile.is_sound = 0;
    for (int i = 0; i < 5; ++i) game->parts().charge.dealPower(true);
    EXPECT_EQ(component<engine::SoundSource>("as_jq").playCount(), 0);
    session.profile.is_sound = 1;
    // The sound may start in the middle of a charge; the four steps after it find it playing and
    // leave it alone.
    for (int i = 0; i < 5; ++i) game->parts().charge.dealPower(true);
    EXPECT_EQ(component<engine::SoundSource>("as_jq").playCount(), 1);
    game->parts().charge.dealPower(false);
    EXPECT_TRUE(component<engine::SoundSource>("as_jq").isPlaying());
}

TEST_F(PowerGauge, WorldPointsMapFromTheCanvasBottomLeft) {
    const engine::Vec2 size{640, 1136};
    EXPECT_EQ(
        ChargeGauge::WorldToUGUIPosition(size, component<engine::Camera>("Camera"), {0, 0, -1}),
        (engine::Vec2{320, 568}));
    // At 640 by 1136 the view reaches 3.2 units sideways and 5.68 up and down from its centre,
    // which makes this point the bottom left corner.
    const engine::Vec2 corner = ChargeGauge::WorldToUGUIPosition(
        size, component<engine::Camera>("Camera"), {-3.2f, -5.68f, 0});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);
}

struct GaugeCase {
    int w, h, devide_index;
    engine::Vec2 gauge;
};

// The hero at its start position; the gauge's local position under its holder at the canvas centre.
TEST_F(PowerGauge, PlacementFollowsTheHeroWithTheAspectClassOffsets) {
    // In class 0 the hero at y 3.2 is 320 canvas units above the centre and the gauge sits 38
    // higher, at 358.
    for (const GaugeCase& c :
         {GaugeCase{640, 1136, 0, {0, 358}}, GaugeCase{1536, 2048, 1, {2, 358}},
          GaugeCase{1080, 2340, 2, {0, 228.4f}}}) {
        // The screen has to be set before the load, which picks the lens and the hero's start
        // position from the aspect class.
        setScreen(c.w, c.h, c.devide_index);
        load();
        game->parts().charge.placePowerGauge();
        EXPECT_NEAR(component<engine::Image>("img_power").node().position.x, c.gauge.x, 0.2)
            << c.devide_index;
        EXPECT_NEAR(component<engine::Image>("img_power").node().position.y, c.gauge.y, 0.2)
            << c.devide_index;
        EXPECT_EQ(component<engine::Image>("img_power").node().parent()->worldPosition(),
                  (engine::Vec3{0, 0, 0}));
    }
}

TEST_F(PowerGauge, ARunPlacesTheGaugeEveryStep) {
    // With the tutorial marked as seen, the run opens on the taunt, and closing that lets time
    // run.
    session.profile.first_game = 1;
    game->actOver_main();
    game->parts().levels.btnTalkClose();
    game->sp_role().setWorldPosition({1, 0, -1});
    game->fixedUpdate();
    EXPECT_NEAR(component<engine::Image>("img_power").node().position.x, 100, 0.1);
    EXPECT_NEAR(component<engine::Image>("img_power").node().position.y, 38, 0.1);
}

}  // namespace
}  // namespace qb::test
