// What a node inherits from its parents and which components a step calls, asked before and after
// a change of the tree: whatever is kept between questions must follow every kind of change.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/time.h"

using namespace engine;

namespace {

// The order of the names in the log is the order in which the step called the nodes.
struct Stepper : Component {
    std::string* log;
    explicit Stepper(std::string* l) : log(l) {}
    void fixedUpdate() override { *log += node().name() + " "; }
};

// Replaces start() only: it must still start, and its started() must turn true.
struct Starter : Component {
    std::string* log;
    explicit Starter(std::string* l) : log(l) {}
    void start() override { *log += "start:" + node().name() + " "; }
};

// Runs `then` when its node is removed.
struct Farewell : Component {
    std::function<void()> then;
    explicit Farewell(std::function<void()> f) : then(std::move(f)) {}
    void onDestroy() override { then(); }
};

// Test names in gtest may not hold spaces or hyphens, so only letters and digits are kept: "a
// parent switched off" becomes "aparentswitchedoff".
std::string testName(const std::string& words) {
    std::string name;
    for (char ch : words)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

// root: a (b (c)), d; each with a Stepper.
struct Tree {
    // Declared before the scene because the components keep a pointer to it and must not outlive
    // it.
    std::string log;
    Scene scene{"tree"};
    std::unique_ptr<Node> kept;  // a detached tree, for the questions
    Node& a = scene.root().addChild("a");
    Node& b = a.addChild("b");
    Node& c = b.addChild("c");
    Node& d = scene.root().addChild("d");

    Tree() {
        for (Node* n : nodes()) n->add<Stepper>(&log);
    }
    std::vector<Node*> nodes() { return {&a, &b, &c, &d}; }
    // Looks in the scene first, then in the detached tree, whose top node is compared by its own
    // name before the nodes below it are searched. Returns null for a node in neither, such as one
    // already removed.
    Node* find(const std::string& name) {
        if (Node* n = scene.root().findDeep(name)) return n;
        if (!kept) return nullptr;
        return kept->name() == name ? kept.get() : kept->findDeep(name);
    }

    // The names of the nodes of `names` for which `test` holds, in that order.
    std::string which(const std::string& names, const std::function<bool(const Node&)>& test) {
        std::string out;
        // Each letter is one node name. A node that is not found is left out like one that fails
        // the test, so the answer can also show which nodes still exist.
        for (char name : names)
            if (Node* n = find(std::string(1, name)); n && test(*n)) out += name;
        return out;
    }
    std::string step() {
        // Cleared first, so that the result holds the calls of this one step and nothing from
        // earlier ones.
        log.clear();
        scene.fixedStep(Time::fixedDeltaTime);
        return log;
    }
};

struct TreeChange {
    const char* name;
    std::function<void(Tree&)> change;
    const char* asked;  // the nodes asked about after the change
    const char* active;
    // Marked itself or below a marked parent. This is separate from being active: after b is
    // destroyed, b and c are in this string and still in the active one.
    const char* destroyed;
    const char* inScene;
    const char* stepped;  // what the first step after the change logs
};

// The steps are logged parent first, then its children in the order they were added. A node e
// added below b therefore comes after c and before d: "a b c e d ".
const TreeChange kChanges[] = {
    {"nothing", [](Tree&) {}, "abcd", "abcd", "", "abcd", "a b c d "},
    {"a parent switched off", [](Tree& t) { t.b.setActive(false); }, "abcd", "ad", "", "abcd",
     "a d "},
    {"switched off and on again",
     [](Tree& t) {
         t.a.setActive(false);
         t.a.setActive(true);
     },
     "abcd", "abcd", "", "abcd", "a b c d "},
    {"a parent destroyed", [](Tree& t) { t.b.destroy(); }, "abcd", "abcd", "bc", "abcd", "a d "},
    {"moved from under a switched-off parent",
     [](Tree& t) {
         // Switching b off silences c as well. Once c hangs below d it must be active again, and
         // it steps after d because that is its new place in the tree.
         t.b.setActive(false);
         t.c.reparent(t.d);
     },
     "abcd", "acd", "", "abcd", "a d c "},
    {"moved under a switched-off parent",
     [](Tree& t) {
         t.d.setActive(false);
         // The reverse: b and c were active and must turn inactive through d, which leaves only a
         // to step.
         t.b.reparent(t.d);
     },
     "abcd", "a", "", "abcd", "a "},
    {"detached", [](Tree& t) { t.kept = t.a.detach(t.b); }, "abcd", "abcd", "", "ad", "a d "},
    {"detached and added elsewhere", [](Tree& t) { t.d.addChild(t.a.detach(t.b)); }, "abcd", "abcd",
     "", "abcd", "a d b c "},
    {"a child added below", [](Tree& t) { t.b.addChild("e").add<Stepper>(&t.log); }, "abcde",
     "abcde", "", "abcde", "a b c e d "},
    {"a component added", [](Tree& t) { t.a.add<Stepper>(&t.log); }, "abcd", "abcd", "", "abcd",
     "a a b c d "},
    {"a destroyed tree joins",
     [](Tree& t) {
         auto x = std::make_unique<Node>("x");
         x->addChild("y").add<Stepper>(&t.log);
         // The mark is set while x belongs to no scene. y must inherit it after the join, so its
         // Stepper never logs.
         x->destroy();
         t.c.addChild(std::move(x));
     },
     "abcdxy", "abcdxy", "xy", "abcdxy", "a b c d "},
    {"a tree with a destroyed node joins",
     [](Tree& t) {
         auto x = std::make_unique<Node>("x");
         x->addChild("y").add<Stepper>(&t.log);
         // Only y is marked here, so x joins as a live node and steps right after its parent c,
         // while y stays silent.
         x->children()[0]->destroy();
         x->add<Stepper>(&t.log);
         t.c.addChild(std::move(x));
     },
     "abcdxy", "abcdxy", "y", "abcdxy", "a b c x d "},
};

class ShapeChanges : public ::testing::TestWithParam<TreeChange> {};

TEST_P(ShapeChanges, InheritedStateAndTheStepFollowTheChange) {
    const TreeChange& c = GetParam();
    Tree t;
    // Asked once before the change, so that anything kept from these answers is put to the test.
    EXPECT_EQ(t.step(), "a b c d ");
    EXPECT_EQ(t.which("abcd", [](const Node& n) { return n.activeInHierarchy(); }), "abcd");
    EXPECT_EQ(t.which("abcd", [](const Node& n) { return n.destroyedInHierarchy(); }), "");
    // The change comes between two rounds of the same questions, so an answer kept from the first
    // round and not renewed would fail the second.
    c.change(t);
    const std::string asked = c.asked;
    EXPECT_EQ(t.which(asked, [](const Node& n) { return n.activeInHierarchy(); }), c.active);
    EXPECT_EQ(t.which(asked, [](const Node& n) { return n.destroyedInHierarchy(); }), c.destroyed);
    EXPECT_EQ(t.which(asked, [&](const Node& n) { return n.scene() == &t.scene; }), c.inScene);
    // The step comes last because its removals free the marked nodes, and the questions above
    // still need to find them.
    EXPECT_EQ(t.step(), c.stepped);
}

INSTANTIATE_TEST_SUITE_P(Lineage, ShapeChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return testName(info.param.name); });

// One change that makes a hook act on the tree while the removals are walking it.
struct RemovalCase {
    const char* name;
    std::function<void(Tree&)> change;
    const char* left;  // the nodes still there after the step
};

const RemovalCase kRemovals[] = {
    {"a removed node destroys one the removals passed",
     [](Tree& t) {
         // c comes before d in the tree, so the walk has already gone past c when d's hook marks
         // it. The same step must still remove it, which leaves a and b.
         t.d.add<Farewell>([&t] { t.c.destroy(); });
         t.d.destroy();
     },
     "ab"},
    {"a removed node moves an earlier sibling away",
     [](Tree& t) {
         Node& e = t.d.addChild("e");
         Node& f = t.d.addChild("f");
         Node& g = t.d.addChild("g");
         Node& h = t.d.addChild("h");
         // Moving e out from in front of f shifts the later siblings down one place during the
         // walk. g, also marked, must not be skipped because of it, and e must survive in its new
         // place below h.
         f.add<Farewell>([&e, &h] { e.reparent(h); });
         f.destroy();
         g.destroy();
     },
     "abcdeh"},
    {"a node destroyed deep down", [](Tree& t) { t.c.destroy(); }, "abd"},
};

class RemovalWalks : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalWalks, OneStepRemovesEveryNodeDestroyedOnTheWay) {
    const RemovalCase& c = GetParam();
    Tree t;
    // An ordinary step first, so that the change meets a tree that has already been stepped.
    t.step();
    c.change(t);
    t.step();
    // The test holds for any node, so the result is simply the nodes that can still be found,
    // wherever they now hang.
    EXPECT_EQ(t.which("abcdefgh", [](const Node&) { return true; }), c.left);
}

INSTANTIATE_TEST_SUITE_P(Lineage, RemovalWalks, ::testing::ValuesIn(kRemovals),
                         [](const auto& info) { return testName(info.param.name); });

TEST(LineageStarts, StartsComeOnceAndPrepareDrawFindsTheLateOnes) {
    Tree t;
    t.d.add<Starter>(&t.log);
    // The start comes ahead of every fixed update of the step, although d is the last node of the
    // tree.
    EXPECT_EQ(t.step(), "start:d a b c d ");
    EXPECT_EQ(t.step(), "a b c d ");
    // Added between steps, so no step has had the chance to start it before the drawing is
    // prepared.
    Starter& late = t.c.add<Starter>(&t.log);
    t.log.clear();
    t.scene.prepareDraw();
    EXPECT_EQ(t.log, "start:c ");
    EXPECT_TRUE(late.started());
    t.log.clear();
    // A second call with nothing new must not start anything again.
    t.scene.prepareDraw();
    EXPECT_EQ(t.log, "");
    t.b.setActive(false);
    // e is active itself but sits below a switched-off parent, so its start waits until b is
    // switched on again.
    t.b.addChild("e").add<Starter>(&t.log);
    t.scene.prepareDraw();
    EXPECT_EQ(t.log, "");
    t.b.setActive(true);
    t.scene.prepareDraw();
    EXPECT_EQ(t.log, "start:e ");
}

}  // namespace
