// Sessions of play one after another in one process, as the bot and the tests make them: each
// reads only its own state, and what one leaves behind never reaches the next.
#include "session/session.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/game_parts.h"
#include "battle/state_digest.h"
#include "content/content.h"
#include "platform/core/fields.h"
#include "platform/core/loop.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "session/profile_store.h"

namespace qb::test {
namespace {

using engine::Fields;

struct Sessions : ::testing::Test {
    engine::Loop loop;

    void TearDown() override { resetProcessState(); }

    // A first run from a fresh install in `session`, the stick held aslant for `frames` steps.
    void fight(Session& session, int frames) {
        resetProcessState();
        registerContent(session);
        engine::Random::seed(424242);
        engine::Screen::width = 640;
        engine::Screen::height = 1136;
        profile::load(session.profile);
        session.profile.first_game = 1;
        engine::SceneManager::loadNow("Story1");
        step(1);
        Game& game = *Game::share();
        game.actOver_main();
        game.parts().levels.btnTalkClose();
        game.joysk().setDirect(true, -0.4f, 0.7f);
        step(frames);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) loop.frame(engine::Time::fixedDeltaTime);
    }
};

TEST_F(Sessions, AFightPlaysTheSameInANewSessionWhateverTheLastOneLeft) {
    Session first;
    fight(first, 240);
    const std::uint64_t played = battleStateDigest(first);
    ASSERT_GT(first.run.press_power_num, 0) << "the stick was held: the fight went somewhere";
    // What a session on a tall screen leaves behind: the aspect class is set by the title only,
    // so nothing on the way to this fight would set it again.
    first.profile.devide_index = 2;

    Session second;
    fight(second, 240);
    EXPECT_EQ(battleStateDigest(second), played);
    EXPECT_EQ(second.profile.devide_index, 0);
}

TEST_F(Sessions, TheFieldsReadTheSessionRegisteredLast) {
    Session earlier, later;
    registerContent(earlier);
    registerContent(later);

    earlier.profile.total_nei = 77;
    earlier.run.relive_count = 5;
    EXPECT_EQ(Fields::get("Main.total_nei"), "0");
    EXPECT_EQ(Fields::get("Game.relive_count"), "0");

    later.run.relive_count = 2;
    EXPECT_EQ(Fields::get("Game.relive_count"), "2");
    EXPECT_EQ(Fields::set("Main.total_nei", "3"), "");
    EXPECT_EQ(later.profile.total_nei, 3);
    EXPECT_EQ(earlier.profile.total_nei, 77);
}

}  // namespace
}  // namespace qb::test
