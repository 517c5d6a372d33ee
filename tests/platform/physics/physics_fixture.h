/*
 * Gives physics tests a scene, a log and short ways to put bodies, areas and recorders into it. A
 * test spawns nodes, adds areas to them, calls step() and reads what happened through drain().
 * Recorders write to the one log as their callbacks come, so tests can compare order as well as
 * content.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace physics_test {

using namespace engine;

// Writes "id.hook:tag-of-other" for every trigger callback its node receives.
struct Recorder : Component {
    std::vector<std::string>* log;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void onTriggerEnter(TriggerArea& o) override { note("enter", o); }
    void onTriggerStay(TriggerArea& o) override { note("stay", o); }
    void onTriggerExit(TriggerArea& o) override { note("exit", o); }
    void note(const char* hook, TriggerArea& o) {
        // Names the other side by its tag, which spawn() sets to the node's name:
        // "orb.enter:hero".
        log->push_back(id + "." + hook + ":" + o.node().tag);
    }
};

struct PhysicsTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the scene
    Scene scene{"physics"};

    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // Repeated before every step, not done once, so that nodes added between steps are
            // covered too.
            awakeTree(scene.root());
            scene.fixedStep(Time::fixedDeltaTime);
        }
    }
    // Every callback logged since the last call.
    std::vector<std::string> drain() { return std::exchange(log, {}); }

    // The position is local: (1, 0) below a parent at (1, 0) lies at (2, 0) in the world.
    Node& spawn(const std::string& name, Vec3 at, Node* parent = nullptr) {
        Node& n = (parent ? *parent : scene.root()).addChild(name);
        n.position = at;
        n.tag = name;
        return n;
    }
    RigidBody2D& rigidBody(Node& n, float mass = 1, float drag = 0) {
        auto& rb = n.add<RigidBody2D>();
        rb.mass = mass;
        rb.linearDrag = drag;
        return rb;
    }
    TriggerArea& circle(Node& n, float radius, bool sensor = true) {
        auto& area = n.add<TriggerArea>();
        area.radius = radius;
        area.sensor = sensor;
        return area;
    }
    TriggerArea& box(Node& n, Vec2 size, bool sensor = true) {
        auto& area = n.add<TriggerArea>();
        // Has to be named here, while circle() relies on the default shape.
        area.shape = TriggerArea::Shape::Box;
        area.size = size;
        area.sensor = sensor;
        return area;
    }
    // A lone sensor circle that logs its callbacks under its own name.
    Node& probe(const std::string& name, Vec3 at, float radius = 0.5f, Node* parent = nullptr) {
        Node& n = spawn(name, at, parent);
        circle(n, radius);
        n.add<Recorder>(&log, name);
        return n;
    }
};

}  // namespace physics_test
