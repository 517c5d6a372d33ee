// Coins fly from a fallen fighter to the 修為 counter, which rolls up as they land while its text
// holds the run's exact value throughout.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct CoinSparksInARun : RunFixture {
    int coinsFlying() {
        int n = 0;
        for (auto& c : find("coin_sparks").children()) n += c->activeSelf();
        return n;
    }
    engine::Label& counter() { return *find("txt_get_nei").get<engine::Label>(); }
};

TEST_F(CoinSparksInARun, AKillsPayFliesToTheCounterWhichRollsUpToIt) {
    frames(30);  // the level's fighters join
    Enemy* e = nullptr;
    for (auto& child : game->sp_layer().children())
        if ((e = child->get<Enemy>()) && !child->destroyed()) break;
    ASSERT_NE(e, nullptr);
    e->enemy_hp = 0;
    for (int i = 0; i < 100 && game->visit.game_get_nei == 0; ++i) frames(1);
    const int paid = game->visit.game_get_nei;
    ASSERT_GT(paid, 0);

    frames(2);
    EXPECT_GT(coinsFlying(), 0);
    EXPECT_EQ(counter().text, std::to_string(paid)) << "readers see the exact value at once";
    EXPECT_EQ(counter().drawnText(), "0") << "the drawn value waits for the coins";

    frames(40);
    EXPECT_EQ(coinsFlying(), 0);
    EXPECT_EQ(counter().drawnText(), std::to_string(paid));
    EXPECT_EQ(counter().shownText, "");
    EXPECT_FLOAT_EQ(counter().node().scale.x, 1) << "the landing bump has settled";
}

}  // namespace
}  // namespace qb::test
