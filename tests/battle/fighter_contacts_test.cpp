// Which of a crowd's areas meet in Box2D: what somebody listens to, and nothing else; and the
// strike areas, which meet the rest of the crowd quietly, still hear it leave. Two fighters stand
// on the hero, so that every area of each overlaps every area of the other.
#include <box2d/box2d.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/physics_world.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

using Meeting = std::pair<std::string, std::string>;

struct FighterContacts : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        for (auto& child : game->sp_layer().children())
            if (child->tag == "enemy") child->destroy();
        game->visit.game_enemy_max_num = 0;
        game->visit.role_wudi_state = true;
        game->visit.role_wudi_time = 1000;
        frames(1);
    }

    // The area's role: the hero, a fighter's root (its solid circle) or the child's name.
    static std::string roleOf(const engine::Node& n) {
        if (n.tag == "role") return "hero";
        if (n.tag == "enemy") return "solid";
        return n.name();
    }
    static const engine::Node* fighterOf(const engine::Node& n) {
        for (const engine::Node* up = &n; up; up = up->parent())
            if (up->tag == "enemy") return up;
        return nullptr;
    }

    // Every kind of meeting between areas of different fighters, or of a fighter and the hero.
    std::set<Meeting> meetings() {
        std::set<Meeting> found;
        b2World& world = engine::PhysicsWorld::of(*engine::SceneManager::current()).world();
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            const auto* a = reinterpret_cast<engine::physics::AreaSlot*>(
                c->GetFixtureA()->GetUserData().pointer);
            const auto* b = reinterpret_cast<engine::physics::AreaSlot*>(
                c->GetFixtureB()->GetUserData().pointer);
            if (!a || !b || fighterOf(*a->node) == fighterOf(*b->node)) continue;
            std::string x = roleOf(*a->node), y = roleOf(*b->node);
            if (y < x) std::swap(x, y);
            found.insert({x, y});
        }
        return found;
    }
};

TEST_F(FighterContacts, AreasMeetWhereSomebodyListensAndNowhereElse) {
    const engine::Vec3 at = game->sp_role().worldPosition();
    game->parts().levels.addEnemy(0, at);
    game->parts().levels.addEnemy(2, at);
    frames(2);
    const std::set<Meeting> met = meetings();
    // Listened to: the strike areas and the reach on the hero, the solid circles on each other.
    for (const Meeting& m :
         {Meeting{"atk_wide", "hero"}, Meeting{"enemy_body", "hero"}, Meeting{"solid", "solid"}})
        EXPECT_TRUE(met.count(m)) << m.first << " and " << m.second << " should meet";
    // Nobody listens on either side; or met quietly, out of Box2D (the strike areas).
    for (const Meeting& m :
         {Meeting{"enemy_body", "enemy_body"}, Meeting{"hit_range", "hit_range"},
          Meeting{"hit_range", "solid"}, Meeting{"enemy_body", "hit_range"},
          Meeting{"hero", "hit_range"}, Meeting{"hero", "solid"}, Meeting{"atk_wide", "atk_wide"},
          Meeting{"atk_wide", "hit_range"}, Meeting{"atk_wide", "solid"}})
        EXPECT_FALSE(met.count(m)) << m.first << " and " << m.second << " should not meet";
}

// A strike area that holds the hero still drops its strike for the step in which anything else
// leaves it: the other fighter, taken away.
TEST_F(FighterContacts, AStrikeAreaHearsAnotherFighterLeave) {
    const engine::Vec3 at = game->sp_role().worldPosition();
    game->parts().levels.addEnemy(0, at);
    game->parts().levels.addEnemy(2, at);
    frames(2);
    std::vector<engine::Node*> fighters;
    for (auto& child : game->sp_layer().children())
        if (child->tag == "enemy" && !child->destroyed()) fighters.push_back(child.get());
    ASSERT_EQ(fighters.size(), 2u);
    const auto* striker = fighters[0]->get<Enemy>();
    engine::Node& leaves = *fighters[1];
    ASSERT_TRUE(striker->can_atk);
    leaves.position = at + engine::Vec3{30, 0, 0};
    frames(1);
    EXPECT_FALSE(striker->can_atk);
    frames(1);
    EXPECT_TRUE(striker->can_atk);
}

}  // namespace
}  // namespace qb::test
