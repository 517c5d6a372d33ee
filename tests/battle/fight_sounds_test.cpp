// The fight's sounds: the charge's rise, held hum and full chime, and the wave's release.
#include "platform/audio/sound_source.h"
#include "platform/input/pause_request.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct FightSounds : RunFixture {
    engine::SoundSource& sound(const std::string& name) {
        return component<engine::SoundSource>(name);
    }
    void charge(int steps) {
        for (int i = 0; i < steps; ++i) game->parts().charge.dealPower(true);
    }
};

TEST_F(FightSounds, TheChargeRisesOnceThenHoldsAndChimesOnceWhenTheGaugeFirstFills) {
    struct Case {
        int trained;  // the charge-speed training level
        int fullAt;   // the step whose growth fills the gauge
    };
    for (const Case& c : {Case{0, 60}, Case{10, 30}}) {
        SCOPED_TRACE(c.trained);
        game->parts().charge.dealPower(false);
        session.profile.role_skill_lv[2] = c.trained;
        const int rises = sound("as_jq").playCount(), holds = sound("as_jq_hold").playCount(),
                  chimes = sound("as_jq_full").playCount();
        sound("as_jq").stop();  // the last case's rise rings no longer
        for (int step = 1; step <= 100; ++step) {
            game->parts().charge.dealPower(true);
            // Half a second of rise (25 steps, whatever the speed), then the held hum.
            EXPECT_EQ(sound("as_jq_hold").isPlaying(), step > 25) << step;
            EXPECT_EQ(sound("as_jq_full").playCount() - chimes, step >= c.fullAt ? 1 : 0) << step;
        }
        EXPECT_EQ(sound("as_jq").playCount() - rises, 1);
        EXPECT_EQ(sound("as_jq_hold").playCount() - holds, 1) << "the loop is never restarted";
        game->parts().charge.dealPower(false);
        EXPECT_FALSE(sound("as_jq_hold").isPlaying()) << "letting go ends the hum";
    }
}

TEST_F(FightSounds, TheHeldHumWaitsThroughAPauseAndEndsWhenTheChargeIsNoLongerFed) {
    charge(30);
    ASSERT_TRUE(sound("as_jq_hold").isPlaying());
    engine::PauseRequest::raise();
    EXPECT_TRUE(sound("as_jq_hold").isPaused());
    game->btnPause(0);
    EXPECT_TRUE(sound("as_jq_hold").isPlaying());

    // The hero falls mid-charge: its step, which fed the charge, no longer runs.
    game->sp_role().setActive(false);
    frames(1);
    EXPECT_TRUE(sound("as_jq_hold").isPlaying()) << "a step of slack";
    frames(1);
    EXPECT_FALSE(sound("as_jq_hold").isPlaying());
}

TEST_F(FightSounds, WithTheSoundOffTheWaveAndTheChargeAreSilent) {
    for (int is_sound : {1, 0}) {
        SCOPED_TRACE(is_sound);
        session.profile.is_sound = is_sound;
        const int waves = sound("as_gong").playCount(), rises = sound("as_jq").playCount(),
                  chimes = sound("as_jq_full").playCount();
        game->addGong();
        charge(70);
        EXPECT_EQ(sound("as_gong").playCount() - waves, is_sound);
        EXPECT_EQ(sound("as_jq").playCount() - rises, is_sound);
        EXPECT_EQ(sound("as_jq_full").playCount() - chimes, is_sound);
        EXPECT_EQ(sound("as_jq_hold").isPlaying(), is_sound == 1);
        game->parts().charge.dealPower(false);
    }
}

}  // namespace
}  // namespace qb::test
