#pragma once
#include <gtest/gtest.h>

#include <string>

#include "battle/game_parts.h"
#include "battle/sp_layer.h"
#include "content/content.h"
#include "platform/anim/skeleton.h"
#include "platform/core/loop.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/joystick.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb::testing {

// The battle scene as the game builds it, left in the camp: the actors are spawned on its actor
// layer and run there, calling the scene's own controller and parts. The random source is
// seeded after the load, so what a test draws does not depend on what the scene drew.
struct ActorFixture : ::testing::Test {
    Session session;
    engine::Loop loop;
    engine::Node* layer = nullptr;
    engine::Joystick* stick = nullptr;

    void SetUp() override {
        resetProcessState();
        registerContent(session);
        engine::SkeletonLibrary::loadDirectory(QB_ASSETS_DIR "/skeletons");
        engine::SceneManager::loadNow("Story1");
        step();  // the controller's first step, which sets the hero's attack from the training
        layer = &game().sp_layer();
        // The tests place the depths themselves: the layer's depth sorting has tests of its own.
        layer->get<SpLayer>()->father_layer = nullptr;
        stick = &game().joysk();
        stick->node().setActive(true);
        game().sp_role().setWorldPosition({0, 0, 0});  // where the fighters look, until shown
        engine::Random::seed(20240611);
        session.profile.role_hp = session.profile.role_max_hp = 3;
        session.profile.role_gong_atk = 1;
    }

    void TearDown() override { resetProcessState(); }

    // One headless frame: a fixed step of 0.02 s, then the animation and tween updates.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.frame(engine::Time::fixedDeltaTime);
    }

    Game& game() const { return *Game::share(); }

    // The component T on the scene's node `name`.
    template <class T>
    T& sceneNode(const std::string& name) const {
        engine::Node* n = engine::SceneManager::current()->root().findDeep(name);
        EXPECT_NE(n, nullptr) << name;
        return *n->get<T>();
    }

    engine::Node& spawn(const std::string& path, engine::Vec3 pos) {
        return *engine::Resources::spawn(path, *layer, pos);
    }

    // The scene's hero, shown at `pos` and standing as a run starts it.
    engine::Node& hero(engine::Vec3 pos = {0, 0, -1}) {
        engine::Node& role = game().sp_role();
        role.setWorldPosition(pos);
        role.setActive(true);
        role.get<HeroActor>()->initRole();
        return role;
    }

    // The node's body moves along the up axis rotated by `angle` degrees.
    static void expectMovingAlong(const engine::Node& node, float angle) {
        const engine::Vec2 v = node.get<engine::RigidBody2D>()->velocity();
        const engine::Vec2 expected = engine::upRotated(angle);
        ASSERT_GT(v.length(), 0);
        EXPECT_NEAR(v.x / v.length(), expected.x, 1e-3);
        EXPECT_NEAR(v.y / v.length(), expected.y, 1e-3);
    }

    // What stands on the layer besides the scene's hero.
    int spawnedCount() const {
        int n = 0;
        for (auto& c : layer->children())
            if (c.get() != &game().sp_role() && !c->destroyed()) ++n;
        return n;
    }

    int countNamed(const engine::Node& parent, const std::string& name) const {
        int n = 0;
        for (auto& c : parent.children())
            if (c->name() == name && !c->destroyed()) ++n;
        return n;
    }
};

}  // namespace qb::testing
