// The battle's state hash sees what the actors' rules read beyond their place and animation: the
// fields their components keep and their bodies' velocities. A change of any one of them is a
// different hash, and putting it back gives the same hash again.
#include "battle/state_digest.h"

#include <box2d/box2d.h>

#include <functional>
#include <string>

#include "enemies/enemy.h"
#include "hero/role.h"
#include "platform/physics/rigid_body.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct StateDigest : RunFixture {
    Enemy* fighter() {
        for (auto& child : game->sp_layer().children())
            if (auto* e = child->get<Enemy>(); e && !child->destroyed()) return e;
        return nullptr;
    }
};

TEST_F(StateDigest, SeesTheActorsComponentFieldsAndBodyVelocities) {
    frames(200);  // the first fighters are on the field and moving
    Enemy* enemy = fighter();
    ASSERT_NE(enemy, nullptr);
    Role* hero = game->sp_role().get<Role>();
    ASSERT_NE(hero, nullptr);
    b2Body* enemyBody = enemy->rigid_body.body();
    ASSERT_NE(enemyBody, nullptr);

    // Each case changes one value and gives back a function that puts it back.
    struct Case {
        std::string what;
        std::function<std::function<void()>()> change;
    };
    const Case cases[] = {
        {"a fighter's hearts",
         [&] {
             const float was = enemy->enemy_hp;
             enemy->enemy_hp = was + 1;
             return std::function<void()>([=] { enemy->enemy_hp = was; });
         }},
        {"a fighter's strike delay",
         [&] {
             const float was = enemy->atk_delay;
             enemy->atk_delay = was + 0.02f;
             return std::function<void()>([=] { enemy->atk_delay = was; });
         }},
        {"the hero's stun time",
         [&] {
             const float was = hero->hiting_time;
             hero->hiting_time = was + 0.02f;
             return std::function<void()>([=] { hero->hiting_time = was; });
         }},
        {"a fighter's velocity",
         [&] {
             const b2Vec2 was = enemyBody->GetLinearVelocity();
             enemyBody->SetLinearVelocity({was.x + 0.5f, was.y});
             return std::function<void()>([=] { enemyBody->SetLinearVelocity(was); });
         }},
    };
    const std::uint64_t before = battleStateDigest(session);
    for (const Case& c : cases) {
        const auto putBack = c.change();
        EXPECT_NE(battleStateDigest(session), before) << c.what;
        putBack();
        EXPECT_EQ(battleStateDigest(session), before) << c.what;
    }
}

}  // namespace
}  // namespace qb::test
