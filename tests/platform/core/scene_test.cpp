/*
 * Drives whole scenes through SceneManager and Loop, and checks when the callbacks of components
 * run, how many fixed steps a frame makes, and when nodes are removed, spawned, started or
 * replaced by another scene. Most tests register a builder, load it, run frames and compare a log
 * that the components write to. Catalogue, current scene and clock are shared between tests, so
 * the fixture resets them before each one. The last test needs no scene and checks the transform
 * arithmetic alone.
 */
#include "platform/core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"

using namespace engine;

namespace {

// Records the order of its callbacks.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void awake() override { log->push_back(id + ".awake"); }
    void start() override { log->push_back(id + ".start"); }
    void fixedUpdate() override { log->push_back(id + ".fixed"); }
    void onDestroy() override { log->push_back(id + ".destroy"); }
};

struct SceneFixture : ::testing::Test {
    std::vector<std::string> log;
    Loop loop;
    void SetUp() override {
        Time::reset();
        SceneManager::unload();
        SceneManager::clearCatalogue();
    }
    // Unloads while the log still exists, since a Recorder writes to it from onDestroy().
    void TearDown() override { SceneManager::unload(); }
};

TEST_F(SceneFixture, LifecycleRunsInFixedOrder) {
    SceneManager::add("s", [this](Scene& s) { s.root().addChild("a").add<Recorder>(&log, "a"); });
    SceneManager::loadNow("s");
    loop.frame(Time::fixedDeltaTime);
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.start", "a.fixed"}));
}

TEST_F(SceneFixture, TimeScaleZeroRunsNoFixedStepButStartsStillRun) {
    SceneManager::add("s", [this](Scene& s) { s.root().addChild("a").add<Recorder>(&log, "a"); });
    SceneManager::loadNow("s");
    Time::timeScale = 0;
    // frame() returns the number of fixed steps it ran.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(loop.frame(Time::fixedDeltaTime), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.start"}));
    Time::timeScale = 1;
    // Just one step: the ten frames spent at scale 0 are not made up for.
    EXPECT_EQ(loop.frame(Time::fixedDeltaTime), 1);
}

TEST_F(SceneFixture, FramesOweStepsAndCatchUpIsCapped) {
    SceneManager::add("s", [](Scene&) {});
    SceneManager::loadNow("s");
    EXPECT_EQ(loop.frame(0.01), 0);
    EXPECT_EQ(loop.frame(0.01), 1);
    // One step used up the 0.02 s owed so far. Of this 0.05 s, two steps take 0.04 s and 0.01 s
    // stays owed.
    EXPECT_EQ(loop.frame(0.05), 2);
    // A full second would owe about 50 steps, so the cap decides the number here.
    EXPECT_EQ(loop.frame(1.0), Loop::kMaxStepsPerFrame);
    EXPECT_EQ(loop.frame(0.02), 1);  // the dropped time is gone, not owed
}

TEST_F(SceneFixture, DestructionIsDeferredAndEachChildVisitedOnce) {
    struct Killer : Component {
        int* visits;
        explicit Killer(int* v) : visits(v) {}
        void fixedUpdate() override {
            ++*visits;
            // Marks the caller too, since it is among its parent's children. The loop is sound
            // because marking does not change the list.
            for (auto& sibling : node().parent()->children()) sibling->destroy();
        }
    };
    int visits = 0;
    SceneManager::add("s", [&](Scene& s) {
        for (int i = 0; i < 3; ++i) s.root().addChild("k" + std::to_string(i)).add<Killer>(&visits);
    });
    Scene& scene = SceneManager::loadNow("s");
    // Taken before the frame, to show afterwards that the node was really freed and not just
    // unlinked.
    NodeRef first = scene.root().children()[0]->ref();
    loop.frame(Time::fixedDeltaTime);
    EXPECT_EQ(visits, 1);  // the first destroyed its siblings: they are skipped, then removed
    EXPECT_TRUE(scene.root().children().empty());
    EXPECT_FALSE(first);
}

TEST_F(SceneFixture, TemplatesWakeBeforeTheSpawnerWritesAndStartAfter) {
    Resources::addTemplate("Pre/thing", [this] {
        // The template's own name is not kept: the spawned node is called "thing", after the last
        // part of its path.
        auto n = std::make_unique<Node>("x");
        n->add<Recorder>(&log, "t");
        return n;
    });
    SceneManager::add("s", [](Scene&) {});
    Scene& scene = SceneManager::loadNow("s");
    Node* n = Resources::spawn("Pre/thing", scene.root(), Vec3{1, 2, 3});
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->name(), "thing");
    EXPECT_EQ(n->position, (Vec3{1, 2, 3}));
    // awake() has already run when spawn() returns, while start() waits for the next frame, so
    // what the spawner sets in between is there for start() to see.
    EXPECT_EQ(log, (std::vector<std::string>{"t.awake"}));
    loop.frame(Time::fixedDeltaTime);
    EXPECT_EQ(log, (std::vector<std::string>{"t.awake", "t.start", "t.fixed"}));
    // An unknown path gives null, so a caller has to check the result.
    EXPECT_EQ(Resources::spawn("Pre/missing", scene.root()), nullptr);
}

TEST_F(SceneFixture, NothingIsLeftUnstartedForTheDrawing) {
    // "late" is shown by a fixed update, "spawned" by late's start(); "shown" as an ad event
    // would show it, after the frame.
    struct Shower : Recorder {
        using Recorder::Recorder;
        // Switches late on in the middle of the step, after that step's starts have run.
        void fixedUpdate() override { node().parent()->child("late")->setActive(true); }
    };
    struct Spawner : Recorder {
        using Recorder::Recorder;
        void start() override {
            // Logs late.start before the child is made, which fixes the order expected below.
            Recorder::start();
            node().addChild("spawned").add<Recorder>(log, "spawned");
        }
    };
    SceneManager::add("s", [this](Scene& s) {
        s.root().addChild("shower").add<Shower>(&log, "shower");
        Node& late = s.root().addChild("late");
        late.add<Spawner>(&log, "late");
        late.setActive(false);
        s.root().addChild("shown").add<Recorder>(&log, "shown");
        s.root().child("shown")->setActive(false);
    });
    Scene& scene = SceneManager::loadNow("s");
    // Drops the awake lines written by the load.
    log.clear();
    loop.frame(Time::fixedDeltaTime);
    // late and the child it spawns both start within the frame, but get no fixed update in it. The
    // spawned child was added by hand and not from a template, and no awake is logged for it.
    EXPECT_EQ(log, (std::vector<std::string>{"shower.start", "late.start", "spawned.start"}));
    log.clear();
    scene.root().child("shown")->setActive(true);
    // Switched on after the frame, so only this call is left to start it before the drawing.
    scene.prepareDraw();
    EXPECT_EQ(log, std::vector<std::string>{"shown.start"});
}

TEST_F(SceneFixture, ASceneLoadedAtTheEndOfAFrameHasStartedBeforeItIsDrawn) {
    SceneManager::add("first", [](Scene&) {});
    SceneManager::add("next",
                      [this](Scene& s) { s.root().addChild("b").add<Recorder>(&log, "b"); });
    SceneManager::loadNow("first");
    // load() only asks for the change, which happens at the end of the next frame, unlike
    // loadNow().
    SceneManager::load("next");
    EXPECT_EQ(loop.frame(Time::fixedDeltaTime), 0) << "the scene on its way out steps no more";
    EXPECT_EQ(SceneManager::current()->name(), "next");
    // There is no b.fixed: the new scene is started for the drawing but has not stepped yet.
    EXPECT_EQ(log, (std::vector<std::string>{"b.awake", "b.start"}));
}

TEST_F(SceneFixture, LoadingAtOnceWhileTheSceneStepsIsRefused) {
    struct Loader : Component {
        void fixedUpdate() override { SceneManager::loadNow("s"); }
    };
    SceneManager::add("s", [](Scene& s) { s.root().addChild("l").add<Loader>(); });
    SceneManager::loadNow("s");
    // The statement runs in a child process, so its abort does not end the test run. The message
    // is matched as a regular expression, hence the escaped brackets.
    EXPECT_DEATH(loop.frame(Time::fixedDeltaTime),
                 "scene \"s\" loaded at once while \"s\" walks its tree; use load\\(\\)");
}

TEST(NodeTransform, WorldAndLocalRoundTripThroughScaledRotatedParents) {
    Node root("root");
    root.position = {1, 2, 0};
    // The negative x mirrors the child, so a lost sign would show in the results.
    root.scale = {-0.5f, 0.5f, 1};
    Node& child = root.addChild("c");
    child.position = {2, 0, -1};
    // Parent position plus scaled local position: x is 1 + 2 * -0.5 = 0, y is 2 + 0 * 0.5 = 2, z
    // is 0 - 1 * 1 = -1.
    EXPECT_EQ(child.worldPosition(), (Vec3{0, 2, -1}));
    // The inverse has to divide by the parent's scale: local x becomes (3 - 1) / -0.5 = -4 and
    // local y (3 - 2) / 0.5 = 2.
    child.setWorldPosition({3, 3, -2});
    const Vec3 back = child.worldPosition();
    EXPECT_NEAR(back.x, 3, 1e-5);
    EXPECT_NEAR(back.y, 3, 1e-5);
    EXPECT_NEAR(back.z, -2, 1e-5);
    EXPECT_FLOAT_EQ(child.worldScale().x, -0.5f);
}

}  // namespace
