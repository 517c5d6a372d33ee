// Fighters spawned at the far edge of the arena find the hero wherever it stands.
#include <algorithm>
#include <cmath>

#include "battle/arena.h"
#include "battle/spawn_rule.h"
#include "enemies/enemy.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

using engine::Vec3;

struct FightersReach : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        session.profile.first_info = session.profile.first_game = 1;
        load();
        frames(1);
        game->btnStart();
        frames(30);
        game->parts().levels.btnTalkClose();
        for (auto& child : game->sp_layer().children())
            if (child->tag == "enemy") child->destroy();
        game->visit.game_enemy_max_num = 0;  // no queue: the fighter of the test is alone
        // Shielded, so that the blows on arrival do not end the run.
        game->visit.role_wudi_state = true;
        game->visit.role_wudi_time = 1000;
        frames(1);
    }
};

struct Corner {
    float x, y;
};

constexpr Corner kCorners[] = {{-arena::kHeroMaxX, arena::kHeroMaxY},
                               {arena::kHeroMaxX, arena::kHeroMaxY},
                               {-arena::kHeroMaxX, arena::kHeroMinY},
                               {arena::kHeroMaxX, arena::kHeroMinY}};

// Kinds 0 and 2 close in to strike; kind 1 keeps its distance and shoots.
TEST_F(FightersReach, AMeleeFighterFromTheFarSpawnReachesAHeroInAnyCorner) {
    for (int kind : {0, 2}) {
        for (const Corner& c : kCorners) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " corner " << c.x << "," << c.y);
            const Vec3 corner{c.x, c.y, c.y - 5};
            const Vec3 far{c.x < 0 ? kArenaEdgeX : -kArenaEdgeX,
                           c.y > 0 ? kArenaFloorLow : kArenaFloorHigh, kSpawnDepth};
            engine::Node& hero = game->sp_role();
            hero.setWorldPosition(corner);
            game->parts().levels.addEnemy(kind, far);
            engine::Node* fighter = nullptr;
            for (auto& child : game->sp_layer().children())
                if (child->tag == "enemy" && !child->destroyed()) fighter = child.get();
            ASSERT_NE(fighter, nullptr);
            const engine::NodeRef ref = fighter->ref();
            float closest = 1e9f;
            for (int n = 0; n < 750 && closest >= 1.5f; ++n) {  // 15 s
                hero.setWorldPosition(corner);
                frames(1);
                ASSERT_TRUE(ref.alive());
                const Vec3 d = fighter->worldPosition() - hero.worldPosition();
                closest = std::min(closest, std::hypot(d.x, d.y));
            }
            EXPECT_LT(closest, 1.5f);
            ASSERT_TRUE(game->visit.in_game_state);
            fighter->destroy();
            frames(1);
        }
    }
}

}  // namespace
}  // namespace qb::test
