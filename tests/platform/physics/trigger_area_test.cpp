/*
 * Checks which overlaps between areas are reported, to whom, in what order and how they end. Most
 * areas come from probe(), whose Recorder appends lines such as "hero.enter:enemy" to a log shared
 * by the whole test. step() delivers the callbacks, and drain() returns the lines gathered so far
 * and empties the log, so each expectation covers only what happened since the previous drain.
 * Within a step the enters of all pairs come before the stays, and pairs follow the order in which
 * their areas were registered.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

TEST_F(PhysicsTest, AreaMovedInAndOutReportsEnterStayExitWithTags) {
    probe("hero", {0, 0});
    Node& enemy = probe("enemy", {5, 0});
    step(40);  // long enough for resting bodies to fall asleep, were sleep allowed
    EXPECT_EQ(drain(), Log{});

    enemy.position = {0.8f, 0};
    // A pair that begins reports enter and stay in the same step. The radii sum to 1, so a
    // distance of 0.8 overlaps.
    step();
    EXPECT_EQ(drain(),
              (Log{"hero.enter:enemy", "enemy.enter:hero", "hero.stay:enemy", "enemy.stay:hero"}));
    step();
    EXPECT_EQ(drain(), (Log{"hero.stay:enemy", "enemy.stay:hero"}));

    enemy.position = {5, 0};
    step();
    EXPECT_EQ(drain(), (Log{"hero.exit:enemy", "enemy.exit:hero"}));
    step();
    EXPECT_EQ(drain(), Log{});
}

// One side of a pair: on a RigidBody2D or alone, sensor or solid.
struct Side {
    bool onBody;
    bool sensor;
};
struct PairCase {
    const char* name;
    Side a, b;
    bool reports;
};

class AreaPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
protected:
    // The Recorder is added to solid sides as well, because a solid area must also hear about a
    // sensor that touches it.
    void make(const std::string& name, Side side, Vec3 at) {
        Node& n = spawn(name, at);
        if (side.onBody) rigidBody(n);
        circle(n, 0.5f, side.sensor);
        n.add<Recorder>(&log, name);
    }
};

TEST_P(AreaPairs, ReportWhenAtLeastOneSideIsASensor) {
    const PairCase& c = GetParam();
    make("a", c.a, {0, 0});
    make("b", c.b, {0.9f, 0});
    step();
    const Log expected = c.reports ? Log{"a.enter:b", "b.enter:a", "a.stay:b", "b.stay:a"} : Log{};
    EXPECT_EQ(drain(), expected);
}

// Box2D makes no contact between two bodies when neither is dynamic, so the pairs without a
// RigidBody2D, "lone_sensors" and "wall_and_lone_sensor", are the ones plain static bodies would
// miss.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AreaPairs,
    ::testing::Values(PairCase{"lone_sensors", {false, true}, {false, true}, true},
                      PairCase{"body_sensor_and_lone_sensor", {true, true}, {false, true}, true},
                      PairCase{"body_solid_and_lone_sensor", {true, false}, {false, true}, true},
                      PairCase{"body_sensors", {true, true}, {true, true}, true},
                      PairCase{"wall_and_lone_sensor", {false, false}, {false, true}, true},
                      PairCase{"wall_and_body_sensor", {false, false}, {true, true}, true},
                      PairCase{"solid_bodies", {true, false}, {true, false}, false},
                      PairCase{"wall_and_solid_body", {false, false}, {true, false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AreasMeetOnlyWhenEachLayerIsInTheOthersMask) {
    auto layered = [&](const char* name, Vec3 at, std::uint16_t layer, std::uint16_t mask) {
        TriggerArea& area = *probe(name, at).get<TriggerArea>();
        area.layer = layer;
        area.mask = mask;
    };
    layered("sight", {0, 0}, 2, 1);  // sees layer 1 only
    layered("hero", {0.5f, 0}, 1, 0xFFFF);
    // It lies exactly 1 from the hero, the sum of both radii, and the expected log counts that
    // touch as an overlap. The two sights overlap as well but stay silent, since mask 1 does not
    // contain layer 2.
    layered("other_sight", {-0.5f, 0}, 2, 1);
    layered("deaf", {0, 0.5f}, 1, 0);  // in sight's mask, but its own mask is empty
    step();
    EXPECT_EQ(drain(), (Log{"sight.enter:hero", "hero.enter:sight", "hero.enter:other_sight",
                            "other_sight.enter:hero", "sight.stay:hero", "hero.stay:sight",
                            "hero.stay:other_sight", "other_sight.stay:hero"}));

    Node& a = spawn("a", {0, 5});
    Node& b = spawn("b", {0.5f, 5});
    rigidBody(a);
    rigidBody(b);
    // One refusing side is enough: b still accepts a's layer, yet the pair must not collide.
    // Without the filter ten steps would push the two apart.
    circle(a, 0.5f, false).mask = 0;
    circle(b, 0.5f, false);
    step(10);
    EXPECT_FLOAT_EQ(b.position.x, 0.5f);  // filtered solids pass through each other
}

TEST_F(PhysicsTest, AreasOfOneBodyIgnoreEachOtherAndChildAreasRideAlong) {
    Node& enemy = spawn("enemy", {0, 0});
    rigidBody(enemy);
    circle(enemy, 0.5f);
    enemy.add<Recorder>(&log, "enemy");
    probe("hit_range", {1, 0}, 0.2f, &enemy);
    Node& hero = probe("hero", {1, 3}, 0.2f);
    step();
    EXPECT_EQ(drain(), Log{});

    enemy.position = {0, 3};  // the child area comes along to (1, 3)
    // Only the child reaches the hero. The enemy's own circle ends at x = 0.5, while the hero's
    // begins at 0.8.
    step();
    EXPECT_EQ(drain(), (Log{"hit_range.enter:hero", "hero.enter:hit_range", "hit_range.stay:hero",
                            "hero.stay:hit_range"}));
    // The hero's body carries a single fixture, the one for its own area.
    EXPECT_EQ(hero.get<TriggerArea>()->body()->GetFixtureList()->GetNext(), nullptr);
}

TEST_F(PhysicsTest, ScaleGrowsAndShrinksTheArea) {
    Node& wave = probe("wave", {0, 0});
    // The centres are 1.5 apart and the radii sum to 1, so nothing touches until the wave grows;
    // at scale 3 the sum is 2.
    probe("enemy", {1.5f, 0});
    step();
    EXPECT_EQ(drain(), Log{});

    wave.scale = {3, 3, 1};  // radius 1.5
    step();
    EXPECT_EQ(drain(),
              (Log{"wave.enter:enemy", "enemy.enter:wave", "wave.stay:enemy", "enemy.stay:wave"}));
    wave.scale = {3.5f, 3.5f, 1};  // growing while inside is no new enter
    // The resized shape has to count as the same pair, otherwise this step would report an end or
    // a second enter.
    step();
    EXPECT_EQ(drain(), (Log{"wave.stay:enemy", "enemy.stay:wave"}));
    wave.scale = {1, 1, 1};
    step();
    EXPECT_EQ(drain(), (Log{"wave.exit:enemy", "enemy.exit:wave"}));
}

struct ScaleCase {
    const char* name;
    bool isBox;
    Vec2 offset;
    Vec3 scale;
    float rotation;
    Vec2 target;  // where a small probe sits
    bool reaches;
};

class ScaledShapes : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledShapes, SizeOffsetAndRotationFollowTheNode) {
    const ScaleCase& c = GetParam();
    Node& layer = spawn("layer", {});
    Node& n = spawn("area", {}, &layer);
    TriggerArea& area = c.isBox ? box(n, {1, 0.2f}) : circle(n, 0.5f);
    area.offset = c.offset;
    n.add<Recorder>(&log, "area");
    probe("probe", {c.target.x, c.target.y}, 0.05f);
    // A first step at unit scale creates the shape, so the check below proves that an existing
    // shape follows later changes of its parent.
    step();
    drain();
    layer.scale = c.scale;  // a parent's scale counts as well
    layer.rotation = c.rotation;
    step();
    const Log got = drain();
    // Only a stay shows that the areas overlap now. In "shrunk_to_nothing" they overlap before the
    // change, so the log may still hold a line about the end of that pair.
    EXPECT_EQ(std::find(got.begin(), got.end(), "area.stay:probe") != got.end(), c.reaches);
}

// Box sizes are full extents: width 1 times 4 reaches x = 2, past the probe at 1.9. In
// "offset_scaled" the offset becomes 3; left unscaled, the circle would end at 2.5, short of the
// probe's edge at 2.95.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScaledShapes,
    ::testing::Values(ScaleCase{"box_wider", true, {}, {4, 1, 1}, 0, {1.9f, 0}, true},
                      ScaleCase{"box_not_taller", true, {}, {4, 1, 1}, 0, {0, 0.3f}, false},
                      ScaleCase{"mirrored_box", true, {}, {-4, 1, 1}, 0, {1.9f, 0}, true},
                      ScaleCase{"turned_box", true, {}, {4, 1, 1}, 90, {0, 1.9f}, true},
                      ScaleCase{"offset_scaled", false, {1, 0}, {3, 3, 1}, 0, {3, 0}, true},
                      ScaleCase{"offset_turned", false, {1, 0}, {1, 1, 1}, 90, {0, 1}, true},
                      ScaleCase{"shrunk_to_nothing", false, {}, {0, 0, 1}, 0, {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroys a node when its area is first touched.
struct DestroyOnEnter : Component {
    // Not owned, and it may be the very node this component sits on.
    Node* victim;
    explicit DestroyOnEnter(Node* v) : victim(v) {}
    void onTriggerEnter(TriggerArea&) override { victim->destroy(); }
};

TEST_F(PhysicsTest, DestroyingInACallbackSkipsTheDestroyedSide) {
    Node& bullet = probe("bullet", {0, 0});
    // Added after the Recorder from probe(), so the enter is logged before the bullet destroys
    // itself.
    bullet.add<DestroyOnEnter>(&bullet);
    probe("enemy_a", {0.5f, 0});
    probe("enemy_b", {-0.5f, 0});
    step();
    // Pairs in registration order: (bullet, a), (bullet, b), (a, b). The bullet hears once.
    EXPECT_EQ(drain(),
              (Log{"bullet.enter:enemy_a", "enemy_a.enter:enemy_b", "enemy_b.enter:enemy_a",
                   "enemy_a.stay:enemy_b", "enemy_b.stay:enemy_a"}));
    EXPECT_EQ(scene.root().child("bullet"), nullptr);
    step();
    EXPECT_EQ(drain(), (Log{"enemy_a.stay:enemy_b", "enemy_b.stay:enemy_a"}));
}

TEST_F(PhysicsTest, DestroyingTheOtherSideInACallbackEndsItsPairsSilently) {
    Node& hero = probe("hero", {0, 0});
    Node& bullet = probe("bullet", {0.5f, 0});
    hero.add<DestroyOnEnter>(&bullet);
    step();
    // The pair ends at once: the bullet does not hear its own enter, and neither side gets a stay
    // or an exit.
    EXPECT_EQ(drain(), Log{"hero.enter:bullet"});
    step();
    EXPECT_EQ(drain(), Log{});
    EXPECT_EQ(PhysicsWorld::of(scene).bodyCount(), 1);
}

// Spawns an overlapping area from inside a callback.
struct SpawnOnEnter : Component {
    PhysicsTest* test;
    explicit SpawnOnEnter(PhysicsTest* t) : test(t) {}
    void onTriggerEnter(TriggerArea&) override {
        // The spark's arrival is itself an enter for the hero, so without this check each spark
        // would lead to another.
        if (!test->scene.root().child("spark")) test->probe("spark", {-0.3f, 0}, 0.1f);
    }
};

TEST_F(PhysicsTest, AreaSpawnedInACallbackJoinsOnTheNextStep) {
    Node& hero = probe("hero", {0, 0});
    hero.add<SpawnOnEnter>(this);
    probe("enemy", {0.5f, 0});
    step();
    // Enter and stay for both sides of hero and enemy. The spark already overlaps the hero but has
    // no part in this step.
    EXPECT_EQ(drain().size(), 4u);
    step();
    EXPECT_EQ(drain(), (Log{"hero.enter:spark", "spark.enter:hero", "hero.stay:enemy",
                            "enemy.stay:hero", "hero.stay:spark", "spark.stay:hero"}));
}

TEST_F(PhysicsTest, AreaDestroyedBetweenStepsEndsWithoutExit) {
    probe("hero", {0, 0});
    Node& enemy = probe("enemy", {0.5f, 0});
    step();
    drain();
    // Unlike a deactivated area, a destroyed one gives the surviving side no exit.
    enemy.destroy();
    step();  // still in the tree during this step, but gone for callbacks
    step();
    EXPECT_EQ(drain(), Log{});
}

TEST_F(PhysicsTest, InactiveAreasDoNotReportAndTheirOverlapsEnd) {
    Node& hidden = probe("hidden", {0, 0});
    hidden.setActive(false);
    probe("hero", {0, 0});
    Node& enemy = probe("enemy", {0.5f, 0});
    step();
    EXPECT_EQ(drain(),
              (Log{"hero.enter:enemy", "enemy.enter:hero", "hero.stay:enemy", "enemy.stay:hero"}));

    enemy.setActive(false);  // only the side still active hears the end
    step();
    EXPECT_EQ(drain(), Log{"hero.exit:enemy"});
    step();
    EXPECT_EQ(drain(), Log{});

    // The earlier overlap was ended, so coming back on the same spot is a fresh enter.
    enemy.setActive(true);
    step();
    EXPECT_EQ(drain(),
              (Log{"hero.enter:enemy", "enemy.enter:hero", "hero.stay:enemy", "enemy.stay:hero"}));
}

TEST_F(PhysicsTest, InactiveChildAreaOfAnActiveBodyIsSilent) {
    Node& enemy = spawn("enemy", {0, 0});
    rigidBody(enemy);
    Node& sight = probe("sight", {0, 0}, 1, &enemy);
    probe("hero", {0.5f, 0}, 0.2f);
    step();
    drain();
    // Only the child's area goes silent; the body it belongs to stays active.
    sight.setActive(false);
    step();
    EXPECT_EQ(drain(), Log{"hero.exit:sight"});
    step(3);
    EXPECT_EQ(drain(), Log{});
}

TEST_F(PhysicsTest, CallbacksComeInRegistrationOrder) {
    for (const char* name : {"n0", "n1", "n2"}) probe(name, {0, 0});
    step();
    EXPECT_EQ(drain(), (Log{"n0.enter:n1", "n1.enter:n0", "n0.enter:n2", "n2.enter:n0",
                            "n1.enter:n2", "n2.enter:n1", "n0.stay:n1", "n1.stay:n0", "n0.stay:n2",
                            "n2.stay:n0", "n1.stay:n2", "n2.stay:n1"}));
    // A later arrival sorts after the older areas whatever its address.
    probe("n3", {0, 0});
    step();
    const Log got = drain();
    // The newcomer adds three pairs, which give six enters. All six pairs then report stay on both
    // sides, twelve lines.
    ASSERT_EQ(got.size(), 6u + 12u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 6),
              (Log{"n0.enter:n3", "n3.enter:n0", "n1.enter:n3", "n3.enter:n1", "n2.enter:n3",
                   "n3.enter:n2"}));
}

}  // namespace
}  // namespace physics_test
