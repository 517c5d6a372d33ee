/*
 * Drives rigid bodies through fixed physics steps and compares the Box2D body with the scene node
 * it moves. A test spawns nodes, attaches bodies and shapes through the PhysicsTest helpers, calls
 * step(), then reads velocity, mass or position from either side. Position flows both ways: a
 * position written to a node moves its body at the next step, and simulated motion is written back
 * to the node. The Box2D body comes into being during a step, so rb.body() is dereferenced only
 * after a step(). The expected numbers rest on a fixed step of 0.02.
 */
#include <box2d/box2d.h>

#include <cmath>
#include <limits>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

struct ForceCase {
    const char* name;
    float mass;
    std::vector<Vec2> forces;  // added during one step
    Vec2 expected;             // velocity after that step
};

class ContinuousForce : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ContinuousForce, ChangesVelocityByForceOverMassTimesStepOnce) {
    const ForceCase& c = GetParam();
    Node& n = spawn("body", {});
    RigidBody2D& rb = rigidBody(n, c.mass);
    box(n, {2, 3}, false);  // a solid shape must not change the mass
    // The child has no body of its own, so its circle joins the parent's body, and this larger
    // shape must leave the mass alone too.
    circle(spawn("sight", {1, 0}, &n), 4);
    step();
    ASSERT_NE(rb.body(), nullptr);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), c.mass);
    EXPECT_EQ(rb.velocity(), (Vec2{}));

    for (Vec2 f : c.forces) rb.addForce(f);
    step();
    EXPECT_NEAR(rb.velocity().x, c.expected.x, 1e-6f);
    EXPECT_NEAR(rb.velocity().y, c.expected.y, 1e-6f);

    const float x = n.position.x;
    step();  // no force: the speed holds and the body coasts
    EXPECT_NEAR(rb.velocity().x, c.expected.x, 1e-6f);
    EXPECT_NEAR(n.position.x - x, c.expected.x * Time::fixedDeltaTime, 1e-5f);
}

// With a step of 0.02, "heavy" gives 100 / 4 * 0.02 = 0.5, and "forces_add_up" sums to (100, 10)
// before the division by mass 1, giving (2, 0.2).
INSTANTIATE_TEST_SUITE_P(
    Forces, ContinuousForce,
    ::testing::Values(ForceCase{"unit_mass", 1, {{100, 0}}, {2, 0}},
                      ForceCase{"heavy", 4, {{100, 0}}, {0.5f, 0}},
                      ForceCase{"diagonal", 2, {{30, -40}}, {0.3f, -0.4f}},
                      ForceCase{"forces_add_up", 1, {{50, 0}, {50, 0}, {0, 10}}, {2, 0.2f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForceAddedBeforeTheBodyExistsActsOnItsFirstStep) {
    RigidBody2D& rb = rigidBody(spawn("shot", {}), 0.5f);
    // No step has run yet, so the force has to wait on the component until the body is created; 10
    // / 0.5 * 0.02 gives 0.4.
    rb.addForce({0, 10});
    step();
    EXPECT_FLOAT_EQ(rb.velocity().y, 10 / 0.5f * Time::fixedDeltaTime);
}

TEST_F(PhysicsTest, MassAndDragAreFollowedAfterCreation) {
    RigidBody2D& rb = rigidBody(spawn("body", {}));
    step();
    // Written to the component after the body exists. At the default mass of 1 the same force
    // would give 2 instead of 0.5.
    rb.mass = 4;
    rb.addForce({100, 0});
    step();
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 4);
    EXPECT_FLOAT_EQ(rb.velocity().x, 0.5f);
    rb.linearDrag = 10;
    step();
    EXPECT_LT(rb.velocity().x, 0.5f);
}

TEST_F(PhysicsTest, DragSlowsABodyAndStopsItShort) {
    RigidBody2D& free = rigidBody(spawn("free", {0, 0}));
    RigidBody2D& dragged = rigidBody(spawn("dragged", {0, 5}), 1, 5);
    free.addForce({100, 0});
    dragged.addForce({100, 0});
    step();
    float last = dragged.velocity().x;
    for (int i = 0; i < 50; ++i) {
        step();
        EXPECT_LT(dragged.velocity().x, last);
        last = dragged.velocity().x;
    }
    EXPECT_FLOAT_EQ(free.velocity().x, 2);
    // Box2D divides the velocity by 1 + 0.02 * 5 = 1.1 in each step, so 51 steps bring 2 down to
    // about 0.0155.
    EXPECT_LT(last, 0.02f);
    // Coasting from 2 with drag 5 covers at most 2 / 5 = 0.4 units.
    EXPECT_LT(dragged.node().position.x, 0.4f + 2 * Time::fixedDeltaTime);
}

TEST_F(PhysicsTest, WritingTheNodePositionTeleportsAndKeepsVelocity) {
    Node& n = spawn("hero", {0, 0, 3});
    RigidBody2D& rb = rigidBody(n);
    rb.addForce({50, 0});
    step();
    ASSERT_FLOAT_EQ(rb.velocity().x, 1);

    n.position = {5, -2, 7};
    // The step first takes over the new position, then moves on with the kept velocity, so x ends
    // at 5 + 0.02 and not at 5.
    step();
    EXPECT_FLOAT_EQ(rb.body()->GetPosition().x, 5 + 1 * Time::fixedDeltaTime);
    EXPECT_FLOAT_EQ(rb.body()->GetPosition().y, -2);
    EXPECT_FLOAT_EQ(n.position.x, 5 + 1 * Time::fixedDeltaTime);
    EXPECT_FLOAT_EQ(n.position.z, 7);  // the body never writes z
    EXPECT_FLOAT_EQ(rb.velocity().x, 1);
}

TEST_F(PhysicsTest, MovingAParentMovesTheBodyAndWriteBackHonoursItsTransform) {
    Node& layer = spawn("layer", {1, 1});
    layer.scale = {2, 2, 1};
    layer.rotation = 90;
    // The local (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2), and the layer's (1, 1) is
    // added.
    Node& n = spawn("enemy", {1, 0, -1}, &layer);  // world (1, 3)
    RigidBody2D& rb = rigidBody(n);
    step();
    EXPECT_NEAR(rb.body()->GetPosition().x, 1, 1e-5f);
    EXPECT_NEAR(rb.body()->GetPosition().y, 3, 1e-5f);

    layer.position = {0, 0, 0};  // code moves the layer: the body follows
    rb.addForce({50, 0});        // then 1 unit/s along world x
    // Ten steps cover 0.2 along world x, which inside the turned and doubled layer is -0.1 along
    // local y. Writing world coordinates straight into the node would fail here.
    step(10);
    const Vec3 world = n.worldPosition();
    EXPECT_NEAR(world.x, rb.body()->GetPosition().x, 1e-5f);
    EXPECT_NEAR(world.y, rb.body()->GetPosition().y, 1e-5f);
    EXPECT_NEAR(world.x, 0 + 10 * Time::fixedDeltaTime, 1e-4f);
    EXPECT_NEAR(world.y, 2, 1e-4f);
    EXPECT_FLOAT_EQ(n.position.z, -1);
}

TEST_F(PhysicsTest, SolidAreasOfBodiesPushEachOtherAndSensorsDoNot) {
    Node& a = spawn("a", {0, 0});
    Node& b = spawn("b", {0.5f, 0});
    rigidBody(a);
    rigidBody(b);
    circle(a, 0.5f, false);
    circle(b, 0.5f, false);
    Node& c = spawn("c", {0, 5});
    Node& d = spawn("d", {0.5f, 5});
    rigidBody(c);
    rigidBody(d);
    circle(c, 0.5f);
    circle(d, 0.5f, false);
    step(30);
    // Two radii of 0.5 separate at a distance of 1; the margin allows for the small overlap Box2D
    // leaves between resting shapes.
    EXPECT_GT(b.position.x - a.position.x, 0.95f);
    EXPECT_FLOAT_EQ(c.position.x, 0);
    EXPECT_FLOAT_EQ(d.position.x, 0.5f);
}

TEST_F(PhysicsTest, ASolidAreaWithoutABodyIsAFixedWall) {
    Node& wall = spawn("wall", {2, 0});
    box(wall, {1, 10}, false);
    Node& n = spawn("runner", {0, 0});
    RigidBody2D& rb = rigidBody(n);
    circle(n, 0.25f, false);
    for (int i = 0; i < 100; ++i) {
        rb.addForce({20, 0});
        step();
    }
    // The wall is 1 wide around x = 2, so its near face is at 1.5 and the circle's centre stops a
    // radius before it. The 0.02 allows for slight penetration under the steady push.
    EXPECT_LT(n.position.x, 1.5f - 0.25f + 0.02f);
    EXPECT_FLOAT_EQ(wall.position.x, 2);
}

TEST_F(PhysicsTest, InactiveBodyIsDisabledAndDropsItsForces) {
    Node& parent = spawn("layer", {});
    Node& n = spawn("body", {}, &parent);
    RigidBody2D& rb = rigidBody(n);
    step();
    parent.setActive(false);
    // A force kept until reactivation would show up as a velocity of 2 at the end.
    rb.addForce({100, 0});
    step(5);
    EXPECT_FALSE(rb.body()->IsEnabled());
    EXPECT_FLOAT_EQ(n.position.x, 0);
    parent.setActive(true);
    step();
    EXPECT_TRUE(rb.body()->IsEnabled());
    EXPECT_FLOAT_EQ(rb.velocity().x, 0);
}

TEST_F(PhysicsTest, DestroyedNodesTakeTheirBodiesAlong) {
    Node& enemy = spawn("enemy", {});
    rigidBody(enemy);
    circle(enemy, 0.5f, false);
    circle(spawn("sight", {}, &enemy), 3);
    circle(spawn("lone", {4, 0}), 1);
    step();
    PhysicsWorld& world = PhysicsWorld::of(scene);
    // The child area shares the enemy's body and the lone area gets its own, which makes two.
    EXPECT_EQ(world.bodyCount(), 2);
    enemy.destroy();
    step();
    EXPECT_EQ(world.bodyCount(), 1);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ANodePlacedOutOfAllReasonLeavesTheWorldUntilItComesBack) {
    Node& n = spawn("hero", {0, 0, 0});
    RigidBody2D& rb = rigidBody(n);
    circle(n, 0.5f);
    Node& sight = spawn("sight", {0, 0, 0}, &n);
    circle(sight, 4);
    step();
    ASSERT_TRUE(rb.body()->IsEnabled());
    // 1e30 is finite, so a test for infinity and NaN alone would let it through.
    const float absurd[] = {1e30f, std::numeric_limits<float>::infinity(), std::nanf("")};
    for (float v : absurd) {
        n.position = {v, 0, 0};
        step();  // Box2D would assert on a non-finite transform
        EXPECT_FALSE(rb.body()->IsEnabled()) << v;
        n.scale = {1, 1, 1};
    }
    n.position = {1, 2, 0};
    sight.scale = {3e30f, 3e30f, 1};  // an area too large for the broad phase is left out
    step();
    EXPECT_TRUE(rb.body()->IsEnabled());
    EXPECT_FLOAT_EQ(rb.body()->GetPosition().x, 1);
}

}  // namespace
}  // namespace physics_test
