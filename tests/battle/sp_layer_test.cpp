/*
 * Checks what the actor layer does to its children in a fixed step, without a battle scene around
 * it. Loading the scene builds the actors and sets `layer`; a test then changes the session or the
 * nodes, calls step() once and reads back positions, children and session.run. The tag decides how
 * an actor is treated: enemies are ordered, counted and swept, the hero is only ordered, and the
 * untagged effect is left alone.
 */
#include "battle/sp_layer.h"

#include <gtest/gtest.h>

#include "battle/game.h"
#include "content/content.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "session/session.h"

namespace qb::test {
namespace {

using engine::Node;

// A bare actor layer: twelve enemies at heights 2, 1.5, 1, ..., the hero at 3.2 and an effect.
struct ActorLayer : ::testing::Test {
    Session session;
    engine::Loop loop;
    Node* layer = nullptr;

    void SetUp() override {
        resetProcessState();
        engine::SceneManager::add("layer", [this](engine::Scene& s) {
            layer = &s.root().addChild("sp_layer");
            layer->add<SpLayer>(session).father_layer = layer;
            for (int i = 0; i < 12; ++i) actor("enemy" + std::to_string(i), "enemy", 2 - 0.5f * i);
            actor("sp_role", "role", 3.2f);
            actor("hit_efx", "", 1.0f).position.z = -7;
        });
        engine::SceneManager::loadNow("layer");
    }
    void TearDown() override { engine::SceneManager::unload(); }

    Node& actor(const std::string& name, const std::string& tag, float y) {
        Node& n = layer->addChild(name);
        n.tag = tag;
        // The starting z of -1 matches none of the expected depths, so an actor that was never
        // ordered shows up.
        n.position = {0.5f, y, -1};
        return n;
    }
    void step() { loop.frame(engine::Time::fixedDeltaTime); }
    int children(const std::string& tag) const {
        int n = 0;
        for (auto& c : layer->children()) n += c->tag == tag;
        return n;
    }
};

// Depth is height minus 5: enemy0 at 2 gets -3, enemy11 at -3.5 gets -8.5 and the hero at 3.2 gets
// -1.8.
TEST_F(ActorLayer, OrdersTheHeroAndEnemiesByHeightAndCountsOnlyEnemies) {
    step();
    EXPECT_EQ(session.run.game_enemy_num, 12);
    EXPECT_FLOAT_EQ(layer->child("enemy0")->position.z, -3);
    EXPECT_FLOAT_EQ(layer->child("enemy11")->position.z, 2 - 5.5f - 5);
    EXPECT_FLOAT_EQ(layer->child("sp_role")->position.z, -1.8f);
    EXPECT_FLOAT_EQ(layer->child("sp_role")->position.x, 0.5f);
    EXPECT_FLOAT_EQ(layer->child("hit_efx")->position.z, -7);
    EXPECT_LT(layer->child("enemy0")->position.z, layer->child("sp_role")->position.z);
}

TEST_F(ActorLayer, AfterAFallSweepsTheEnemiesOnceAndKeepsTheCount) {
    step();
    session.run.in_dead_state = true;
    // Index 0 means the sweep is still due, and the sweep moves it to 1. An enemy added later
    // therefore stays, and the count keeps the 12 from before the fall.
    session.run.in_dead_index = 0;
    step();
    EXPECT_EQ(children("enemy"), 0);
    EXPECT_EQ(children("role"), 1);
    EXPECT_NE(layer->child("hit_efx"), nullptr);
    EXPECT_EQ(session.run.in_dead_index, 1);
    EXPECT_EQ(session.run.game_enemy_num, 12);

    actor("late", "enemy", 0);
    step();
    EXPECT_EQ(children("enemy"), 1);
    EXPECT_EQ(session.run.game_enemy_num, 12);
}

TEST_F(ActorLayer, EnemiesAlreadyOnTheirWayOutAreNotCounted) {
    layer->child("enemy3")->destroy();
    layer->child("enemy4")->destroy();
    step();
    EXPECT_EQ(session.run.game_enemy_num, 10);
}

}  // namespace
}  // namespace qb::test
