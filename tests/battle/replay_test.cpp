// A fight replayed from its seed and its joystick samples comes out the same, bit for bit: every
// actor's place, every counter and the random source itself.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "hero/role.h"
#include "platform/core/random.h"
#include "platform/input/joystick.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

// One stretch of joystick samples: `steps` fixed steps held (or not) at the axis values (x, y).
struct Stretch {
    int steps;
    bool held;
    float x, y;
};

// Steer and charge, let go, hold still, drift: a player's first half minute of fighting.
constexpr Stretch kReplay[] = {
    {61, true, 0, -1},       {24, false, 0, 0}, {61, true, 0, 0},         {24, false, 0, 0},
    {61, true, 0, 0.4f},     {24, false, 0, 0}, {61, true, -0.3f, -0.6f}, {30, false, 0, 0},
    {75, true, 0.5f, 0.2f},  {24, false, 0, 0}, {45, true, 0, 0},         {5, false, 0, 0},
    {90, true, -0.8f, 0.1f}, {24, false, 0, 0}, {61, true, 0, 0},         {24, false, 0, 0},
    {61, true, 0.2f, -0.9f}, {24, false, 0, 0}, {120, true, 0, 0},        {24, false, 0, 0},
};
constexpr int kCheckpointEvery = 100;

struct Replay : Story1Fixture {
    int wavesSeen = 0;

    // The state a desync would show in first: positions, health, animations, counters.
    std::string snapshot() const {
        std::ostringstream out;
        out << std::hexfloat;
        for (auto& child : game->sp_layer().children()) {
            const engine::Vec3 p = child->position;
            out << child->name() << '/' << child->tag << ' ' << p.x << ' ' << p.y << ' ' << p.z;
            if (const auto* e = child->get<Enemy>())
                out << " hp " << e->enemy_hp << " act " << e->act_index << ' ' << e->atk_ing;
            if (const auto* r = child->get<Role>())
                out << " act " << r->act_index << ' ' << r->atk_ing;
            out << '\n';
        }
        out << "level " << game->visit.game_level << " exp " << game->visit.game_get_exp << " nei "
            << game->visit.game_get_nei << " live " << session.run.game_enemy_num << " queued "
            << game->visit.game_enemy_max_num << " clear " << session.run.in_clear_state << ' '
            << session.run.counter_clear << " charge " << session.run.press_power_num << " hearts "
            << session.profile.role_hp << " next draw " << engine::Random::range(0, 1 << 30)
            << '\n';
        return out.str();
    }

    int wavesOnField() const {
        int n = 0;
        for (auto& child : game->sp_layer().children()) n += child->tag == "gong";
        return n;
    }

    // A fresh process, the given seed, the camp's start button, the taunt closed, then the
    // samples one per step; a snapshot every `kCheckpointEvery` steps.
    std::vector<std::string> play(std::uint32_t seed) {
        Story1Fixture::SetUp();
        engine::Random::seed(seed);
        session.profile.first_info = session.profile.first_game = 1;
        // Hearts enough to fight through the whole stretch of samples.
        session.profile.role_max_hp = session.profile.role_hp = 9;
        load();
        loop.reset();
        frames(1);
        game->btnStart();
        frames(30);
        game->parts().levels.btnTalkClose();
        engine::Joystick* stick = &game->joysk();
        std::vector<std::string> checkpoints;
        int step = 0;
        wavesSeen = 0;
        for (const Stretch& s : kReplay)
            for (int i = 0; i < s.steps; ++i) {
                stick->setDirect(s.held, s.x, s.y);
                const int before = wavesOnField();
                frames(1);
                if (wavesOnField() > before) ++wavesSeen;
                // The random source is read by snapshot(), so only at the checkpoints.
                if (++step % kCheckpointEvery == 0) checkpoints.push_back(snapshot());
            }
        checkpoints.push_back(snapshot());
        return checkpoints;
    }
};

TEST_F(Replay, TheSameSeedAndSamplesGiveTheSameFight) {
    const std::vector<std::string> first = play(7);
    const int waves = wavesSeen;
    const std::vector<std::string> second = play(7);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "desync by step " << (i + 1) * kCheckpointEvery;
    EXPECT_EQ(wavesSeen, waves);
    EXPECT_GE(waves, 8) << "the replay fights";
}

TEST_F(Replay, AnotherSeedGivesAnotherFight) {
    EXPECT_NE(play(7).back(), play(8).back());
}

}  // namespace
}  // namespace qb::test
