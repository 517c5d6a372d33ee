// Trigger callbacks reach the components that replace the hook, in the order they were added,
// including those added by a callback of the same delivery; the others are passed over.
#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

// Hears stays only.
struct StayOnly : Component {
    Log* log;
    explicit StayOnly(Log* l) : log(l) {}
    void onTriggerStay(TriggerArea&) override { log->push_back("stayOnly.stay"); }
};

// Hears enters, and the first one adds a Recorder to its node.
struct Recruiter : Component {
    Log* log;
    explicit Recruiter(Log* l) : log(l) {}
    void onTriggerEnter(TriggerArea&) override {
        log->push_back("recruiter.enter");
        if (node().components().size() < 5) node().add<Recorder>(log, "late");
    }
};

struct Quiet : Component {
    void fixedUpdate() override {}
};

TEST_F(PhysicsTest, CallbacksReachTheComponentsThatListenInOrder) {
    Node& a = spawn("a", {0, 0});
    circle(a, 0.5f);
    a.add<Quiet>();
    a.add<Recruiter>(&log);
    a.add<StayOnly>(&log);
    Node& b = spawn("b", {5, 0});
    circle(b, 0.5f);
    step();
    b.position = {0.5f, 0};
    step();
    EXPECT_EQ(drain(), (Log{"recruiter.enter", "late.enter:b", "stayOnly.stay", "late.stay:b"}));
    b.position = {5, 0};
    step();
    EXPECT_EQ(drain(), (Log{"late.exit:b"}));
}

// A node keeps the hooks of its first components by itself; those further on are read from the
// components.
TEST_F(PhysicsTest, ListenersPastANodesFirstEightComponentsAreReachedToo) {
    Node& a = spawn("a", {0, 0});
    circle(a, 0.5f);
    for (int i = 0; i < 8; ++i) a.add<Quiet>();
    a.add<StayOnly>(&log);
    a.add<Recruiter>(&log);
    Node& b = spawn("b", {0.5f, 0});
    circle(b, 0.5f);
    step();
    EXPECT_EQ(drain(), (Log{"recruiter.enter", "stayOnly.stay"}));
}

}  // namespace
}  // namespace physics_test
