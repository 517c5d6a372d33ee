// Changing the tree while the scene walks it: during a fixedUpdate(), a trigger callback and an
// onDestroy(). Adding waits for the next step, destroying for the end of the step, reparenting
// moves at once but keeps the node's place in the running pass, detaching is refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

// Writes "id.start", "id.fixed" and "id.destroy" as its hooks run.
struct Lifecycle : Component {
    // Points at the fixture's log, which is declared before the scene and so is still alive when
    // nodes write their last lines.
    Log* log;
    std::string id;
    Lifecycle(Log* l, std::string i) : log(l), id(std::move(i)) {}
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void onDestroy() override { note("destroy"); }
    // Builds the whole line here, so the id "actor" with the hook "act" gives "actor.act".
    void note(const char* hook) { log->push_back(id + "." + hook); }
};

// Listed in the order a step reaches them: the pass of fixed updates, then the trigger callbacks,
// then the removal of marked nodes at the end.
enum class Moment { FixedUpdate, Trigger, OnDestroy };

// Changes the tree once, at its moment, and writes "actor.act" when it does.
struct Actor : Lifecycle {
    Moment moment;
    // Off until arm(), so that the step inside build() changes nothing.
    bool armed = false;
    std::function<void()> change;
    Actor(Log* l, Moment m) : Lifecycle(l, "actor"), moment(m) {}
    // Logs before acting, so "actor.fixed" stands ahead of "actor.act" in the expected lines.
    void fixedUpdate() override {
        Lifecycle::fixedUpdate();
        if (moment == Moment::FixedUpdate) act();
    }
    // Writes no line of its own: in the Trigger cases "actor.act" alone shows when the callback
    // came.
    void onTriggerEnter(TriggerArea&) override {
        if (moment == Moment::Trigger) act();
    }
    void onDestroy() override {
        Lifecycle::onDestroy();
        if (moment == Moment::OnDestroy) act();
    }
    // Disarms before running the change, so neither a later step nor a hook that the change sets
    // off can run it twice. The note comes first, so lines logged because of the change follow
    // "actor.act".
    void act() {
        if (!armed) return;
        armed = false;
        note("act");
        change();
    }
};

// actor (with an area), other (an area that meets it on demand), a with its child a1, b.
struct TreeGuard : PhysicsTest {
    // These pointers only borrow nodes that the tree owns. After a step that removes the actor or
    // a, they must not be followed.
    Actor* actor = nullptr;
    Node* other = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;

    // The order of spawning is the tree order that the expected logs spell out: actor, other, a,
    // a1, b. The areas start 5 apart with radii summing to 1, so no trigger fires during this
    // first step.
    void build(Moment moment) {
        Node& actorNode = spawn("actor", {0, 0});
        circle(actorNode, 0.5f);
        actor = &actorNode.add<Actor>(&log, moment);
        other = &spawn("other", {5, 0});
        circle(*other, 0.5f);
        other->add<Lifecycle>(&log, "other");
        a = &spawn("a", {0, 0});
        a->add<Lifecycle>(&log, "a");
        spawn("a1", {0, 0}, a).add<Lifecycle>(&log, "a1");
        b = &spawn("b", {0, 0});
        b->add<Lifecycle>(&log, "b");
        step();  // everything started
        // Throws away the start lines and the first fixed updates, so the next drain() holds the
        // armed step alone.
        drain();
    }
    // Makes the actor do `change` at its moment of the next step.
    void arm(std::function<void()> change) {
        actor->change = std::move(change);
        actor->armed = true;
        // Centres 0.5 apart with radii of 0.5 each overlap, so the next step brings the enter
        // callback.
        if (actor->moment == Moment::Trigger) other->position = {0.5f, 0};
        // Only marks the node. Its onDestroy() runs at the end of the next step, and the pass
        // skips marked nodes, which is why "actor.fixed" is missing from the OnDestroy cases.
        if (actor->moment == Moment::OnDestroy) actor->node().destroy();
    }
    // The closure reads b when it runs, not when it is made. The new node becomes the last in tree
    // order, so "n.fixed" closes the next step.
    std::function<void()> add() {
        return [this] { spawn("n", {0, 0}, b).add<Lifecycle>(&log, "n"); };
    }
    std::function<void()> destroyA() {
        return [this] { a->destroy(); };
    }
    // Puts a behind b in tree order: the next step runs b, a, a1 where it used to run a, a1, b.
    std::function<void()> moveAUnderB() {
        return [this] { a->reparent(*b); };
    }
};

struct ChangeCase {
    const char* name;
    Moment moment;
    // A pointer to a member, because the table is built before any fixture exists. Calling it on
    // the fixture makes the closure and does not yet change the tree.
    std::function<void()> (TreeGuard::*change)();
    // The full logs of the step in which the change happens and of the one after it.
    Log during, next;
};

// The fixed updates of an unchanged tree, in tree order, without and with the actor.
const Log kAll = {"actor.fixed", "other.fixed", "a.fixed", "a1.fixed", "b.fixed"};

Log concat(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Must stay below kAll: globals of one source file are initialised from top to bottom, and these
// rows copy its lines. For example, the second log of AddInFixedUpdate is "n.start", the five
// lines of kAll and "n.fixed", seven in all.
const ChangeCase kChanges[] = {
    {"AddInFixedUpdate",
     Moment::FixedUpdate,
     &TreeGuard::add,
     {"actor.fixed", "actor.act", "other.fixed", "a.fixed", "a1.fixed", "b.fixed"},
     concat({{"n.start"}, kAll, {"n.fixed"}})},
    {"DestroyInFixedUpdate",
     Moment::FixedUpdate,
     &TreeGuard::destroyA,
     {"actor.fixed", "actor.act", "other.fixed", "b.fixed", "a.destroy", "a1.destroy"},
     {"actor.fixed", "other.fixed", "b.fixed"}},
    {"ReparentInFixedUpdate",
     Moment::FixedUpdate,
     &TreeGuard::moveAUnderB,
     {"actor.fixed", "actor.act", "other.fixed", "a.fixed", "a1.fixed", "b.fixed"},
     {"actor.fixed", "other.fixed", "b.fixed", "a.fixed", "a1.fixed"}},
    {"AddInATrigger", Moment::Trigger, &TreeGuard::add, concat({kAll, {"actor.act"}}),
     concat({{"n.start"}, kAll, {"n.fixed"}})},
    {"DestroyInATrigger",
     Moment::Trigger,
     &TreeGuard::destroyA,
     concat({kAll, {"actor.act", "a.destroy", "a1.destroy"}}),
     {"actor.fixed", "other.fixed", "b.fixed"}},
    {"ReparentInATrigger",
     Moment::Trigger,
     &TreeGuard::moveAUnderB,
     concat({kAll, {"actor.act"}}),
     {"actor.fixed", "other.fixed", "b.fixed", "a.fixed", "a1.fixed"}},
    {"AddInOnDestroy",
     Moment::OnDestroy,
     &TreeGuard::add,
     {"other.fixed", "a.fixed", "a1.fixed", "b.fixed", "actor.destroy", "actor.act"},
     {"n.start", "other.fixed", "a.fixed", "a1.fixed", "b.fixed", "n.fixed"}},
    {"DestroyInOnDestroy",
     Moment::OnDestroy,
     &TreeGuard::destroyA,
     {"other.fixed", "a.fixed", "a1.fixed", "b.fixed", "actor.destroy", "actor.act", "a.destroy",
      "a1.destroy"},
     {"other.fixed", "b.fixed"}},
    {"ReparentInOnDestroy",
     Moment::OnDestroy,
     &TreeGuard::moveAUnderB,
     {"other.fixed", "a.fixed", "a1.fixed", "b.fixed", "actor.destroy", "actor.act"},
     {"other.fixed", "b.fixed", "a.fixed", "a1.fixed"}},
};

class TreeChanges : public TreeGuard, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TreeChanges, TakeEffectWhereTheirRuleSaysAndEachHookRunsOnce) {
    const ChangeCase& c = GetParam();
    build(c.moment);
    // Needs build() first, since arm() writes to the actor and may move the other node.
    arm((this->*c.change)());
    step();
    EXPECT_EQ(drain(), c.during);
    // A second step shows both that the change has landed and that no start or destroy hook runs
    // again.
    step();
    EXPECT_EQ(drain(), c.next);
}

INSTANTIATE_TEST_SUITE_P(TreeGuard, TreeChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    Moment moment;
    // Takes the fixture as an argument, as a lambda in a global table has none to capture.
    std::function<void(TreeGuard&)> change;
    // EXPECT_DEATH treats this as a regular expression to be found in the dying process's error
    // output.
    const char* message;
};

const RefusalCase kRefusals[] = {
    {"DetachInFixedUpdate", Moment::FixedUpdate, [](TreeGuard& t) { t.scene.root().detach(*t.a); },
     "node \"a\" detached while the scene walks its tree"},
    {"DetachInATrigger", Moment::Trigger, [](TreeGuard& t) { t.a->detach(*t.a->children()[0]); },
     "node \"a/a1\" detached while the scene walks its tree"},
    {"DetachInOnDestroy", Moment::OnDestroy, [](TreeGuard& t) { t.scene.root().detach(*t.b); },
     "node \"b\" detached while the scene walks its tree"},
    {"ReparentADyingNode", Moment::FixedUpdate,
     [](TreeGuard& t) {
         // Only a is marked here, yet moving its child must be refused too, since the child goes
         // with it.
         t.a->destroy();
         t.a->children()[0]->reparent(*t.b);
     },
     "node \"a/a1\" moved while marked for removal"},
    {"ReparentBelowItself", Moment::Trigger,
     [](TreeGuard& t) { t.a->reparent(*t.a->children()[0]); }, "node \"a\" moved below itself"},
    {"ReparentOutOfTheScene", Moment::OnDestroy,
     [](TreeGuard& t) {
         // A root outside any scene. The abort comes before b could hang below a local that is
         // about to end.
         Node elsewhere("elsewhere");
         t.b->reparent(elsewhere);
     },
     "node \"b\" moved out of its scene while the scene walks its tree"},
};

class TreeRefusals : public TreeGuard, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TreeRefusals, AbortNamingTheNode) {
    const RefusalCase& c = GetParam();
    build(c.moment);
    arm([this, &c] { c.change(*this); });
    EXPECT_DEATH(step(), c.message);
    actor->armed = false;  // the step ran in the dying child; this scene's unloading must not act
}

INSTANTIATE_TEST_SUITE_P(TreeGuard, TreeRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Without build() the fixture's own a and b stay null, and the locals of the same names hide them.
TEST_F(TreeGuard, OutsideAWalkDetachAndReparentActAtOnce) {
    Node& a = spawn("a", {1, 0});
    Node& b = spawn("b", {0, 2});
    b.scale = {2, 2, 1};
    Node& a1 = spawn("a1", {1, 0}, &a);
    // Passing true keeps the world position: (1, 0) below a at (1, 0) is (2, 0). Keeping the local
    // position instead would give (2, 2) under b's offset and scale.
    a1.reparent(b, true);
    EXPECT_EQ(a1.parent(), &b);
    EXPECT_EQ(a1.worldPosition(), (Vec3{2, 0, 0}));
    // The caller now owns the node, so the reference a stays valid for the checks below.
    std::unique_ptr<Node> owned = scene.root().detach(a);
    EXPECT_EQ(owned.get(), &a);
    EXPECT_EQ(owned->parent(), nullptr);
    EXPECT_EQ(scene.root().detach(a), nullptr);  // no longer a child
}

}  // namespace
}  // namespace physics_test
