#include "platform/physics/proximity_area.h"

#include <cctype>
#include <functional>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

constexpr float kSight = 11.0f;
constexpr float kHeroRadius = 0.3f;
constexpr Vec2 kHeroOffset{0, 0.25f};
constexpr Vec2 kSightOffset{0, 0.19f};

// A watcher body carrying both a sensor circle ("sensor") and a proximity area of the same size
// aimed at the hero ("watch"): whatever happens, the two must report alike, step by step.
struct ProximityTest : PhysicsTest {
    Node* hero = nullptr;
    Node* watcher = nullptr;
    std::vector<Log> sensorSteps, watchSteps;

    void build(Vec2 heroAt, Vec2 watcherAt) {
        hero = &spawn("hero", {heroAt.x, heroAt.y});
        rigidBody(*hero, 1, 10);
        TriggerArea& heroArea = circle(*hero, kHeroRadius);
        heroArea.offset = kHeroOffset;
        watcher = &spawn("watcher", {watcherAt.x, watcherAt.y});
        watcher->scale = {-0.38f, 0.38f, 1};  // mirrored, as a fighter facing right
        rigidBody(*watcher, 1, 10);
        Node& sensor = spawn("sensor", {}, watcher);
        circle(sensor, kSight / 0.38f).offset = kSightOffset * (1 / 0.38f);
        sensor.add<Recorder>(&log, "sensor");
        Node& watch = spawn("watch", {}, watcher);
        auto& area = watch.add<ProximityArea>();
        area.radius = kSight / 0.38f;
        area.offset = kSightOffset * (1 / 0.38f);
        area.target = ComponentRef<TriggerArea>(heroArea);
        watch.add<Recorder>(&log, "watch");
    }

    // One step; the callbacks of each side, named by hook alone.
    void record() {
        step();
        Log sensor, watch;
        for (const std::string& line : drain()) {
            const auto dot = line.find('.');
            const std::string what = line.substr(dot + 1);
            if (line.starts_with("sensor.")) sensor.push_back(what);
            if (line.starts_with("watch.")) watch.push_back(what);
        }
        sensorSteps.push_back(sensor);
        watchSteps.push_back(watch);
    }
};

struct SightCase {
    const char* name;
    float gap;  // between the hero's area and the sight's edge, along x; negative overlaps
    std::function<void(ProximityTest&, int step)> during;
    Log firstStep;  // what both report on the first step
};

void still(ProximityTest&, int) {}

// Switches a node off before the fourth step and on again before the eighth.
std::function<void(ProximityTest&, int)> offAndOn(Node* ProximityTest::*who) {
    return [who](ProximityTest& t, int i) {
        if (i == 3) (t.*who)->setActive(false);
        if (i == 7) (t.*who)->setActive(true);
    };
}

class Sight : public ProximityTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(Sight, ReportsAsASensorOfTheSameCircleWould) {
    const SightCase& c = GetParam();
    // The hero's area centre sits on the sight's centre line, `gap` beyond touching.
    const float reach = kSight + kHeroRadius + c.gap;
    build({reach, kSightOffset.y - kHeroOffset.y}, {0, 0});
    for (int i = 0; i < 12; ++i) {
        c.during(*this, i);
        record();
    }
    EXPECT_EQ(watchSteps.front(), c.firstStep) << c.name;
    EXPECT_EQ(watchSteps, sensorSteps) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    ProximityArea, Sight,
    ::testing::Values(
        SightCase{"inside", -1.0f, still, {"enter:hero", "stay:hero"}},
        SightCase{"just outside", 1e-3f, still, {}},
        SightCase{"on the edge", 0.0f, still, {"enter:hero", "stay:hero"}},
        SightCase{"within Box2D's tolerance", 4e-7f, still, {"enter:hero", "stay:hero"}},
        SightCase{"hero pushed out across the edge, judged before it moves",
                  -0.02f,
                  [](ProximityTest& t, int) {
                      t.hero->get<RigidBody2D>()->addForce({60, 0});
                  },
                  {"enter:hero", "stay:hero"}},
        SightCase{"hero switched off, then on",
                  -1.0f,
                  offAndOn(&ProximityTest::hero),
                  {"enter:hero", "stay:hero"}},
        SightCase{"watcher switched off, then on",
                  -1.0f,
                  offAndOn(&ProximityTest::watcher),
                  {"enter:hero", "stay:hero"}},
        SightCase{"hero teleported in and out by code",
                  2.0f,
                  [](ProximityTest& t, int i) { t.hero->position.x += i % 4 < 2 ? -1.5f : 1.5f; },
                  {}},
        SightCase{"hero destroyed",
                  -1.0f,
                  [](ProximityTest& t, int i) {
                      if (i == 4) t.hero->destroy();
                  },
                  {"enter:hero", "stay:hero"}},
        SightCase{"watcher destroyed",
                  -1.0f,
                  [](ProximityTest& t, int i) {
                      if (i == 4) t.watcher->destroy();
                  },
                  {"enter:hero", "stay:hero"}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(ProximityTest, AWatchWithNoTargetReportsNothing) {
    build({0, 0}, {0, 0});
    watcher->child("watch")->get<ProximityArea>()->target = {};
    record();
    EXPECT_EQ(watchSteps.front(), Log{});
    EXPECT_EQ(sensorSteps.front(), (Log{"enter:hero", "stay:hero"}));
}

}  // namespace
}  // namespace physics_test
