#pragma once
#include <gtest/gtest.h>

#include <string>

#include "battle/game.h"
#include "content/content.h"
#include "content/templates_actors.h"
#include "hero/stub_wires.h"
#include "platform/anim/skeleton.h"
#include "platform/core/clock_holds.h"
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

// An arena with an actor layer at the origin and a controller that is not part of the scene:
// the controller is wired to the arena's layer and joystick and to stand-ins for the rest, so
// the actors run without the battle scene.
struct ActorFixture : ::testing::Test {
    Session session;
    engine::Loop loop;
    SceneWires wires;
    engine::Node* layer = nullptr;
    engine::Joystick* stick = nullptr;

    void SetUp() override {
        resetProcessState();
        engine::Random::seed(20240611);
        registerActorTemplates(session);
        engine::SkeletonLibrary::loadDirectory(QB_ASSETS_DIR "/skeletons");
        engine::SceneManager::add("arena", [](engine::Scene& s) {
            s.root().addChild("sp_layer");
            s.root().addChild("joysk").add<engine::Joystick>();
            s.root().addChild("stand_ins").setActive(false);
        });
        engine::Scene& scene = engine::SceneManager::loadNow("arena");
        // Added after the load, so it never starts up: the actors call it, nothing else.
        engine::Node& controller = scene.root().addChild("Game");
        controller.setActive(false);
        controller.add<Game>(session, engine::ClockHolds::of(scene));
        layer = scene.root().child("sp_layer");
        stick = scene.root().child("joysk")->get<engine::Joystick>();
        stick->speedX = stick->speedY = 3;
        wires = stubWires(session, *scene.root().child("stand_ins"));
        wires.sp_layer = layer;
        wires.joysk = stick;
        game().wire(wires);
        Game::instance = engine::ComponentRef<Game>(game());
        session.run.press_power_max_num = 60;
        session.profile.role_hp = session.profile.role_max_hp = 3;
        session.profile.role_gong_atk = 1;
    }

    // Nothing registered for this fixture's session outlives it.
    void TearDown() override { resetProcessState(); }

    // One headless frame: a fixed step of 0.02 s, then the animation and tween updates.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.frame(engine::Time::fixedDeltaTime);
    }

    Game& game() const {
        return *engine::SceneManager::current()->root().child("Game")->get<Game>();
    }

    engine::Node& spawn(const std::string& path, engine::Vec3 pos) {
        return *engine::Resources::spawn(path, *layer, pos);
    }

    engine::Node& hero(engine::Vec3 pos = {0, 0, -1}) {
        engine::Node& role = spawn("Pre/role", pos);
        role.setName("sp_role");
        wires.sp_role = &role;
        game().wire(wires);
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

    int countNamed(const engine::Node& parent, const std::string& name) const {
        int n = 0;
        for (auto& c : parent.children())
            if (c->name() == name && !c->destroyed()) ++n;
        return n;
    }
};

}  // namespace qb::testing
