// The removals at the end of a step: which nodes go, in which order their hooks run, and the
// order the survivors keep (it is the drawing and update order).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/time.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Logs its onDestroy() and runs an optional action there.
struct Farewell : Component {
    // Belongs to the fixture and must outlive the component, which writes to it from onDestroy().
    Names* log;
    std::function<void(Node&)> action;
    Farewell(Names* l, std::function<void(Node&)> a) : log(l), action(std::move(a)) {}
    void onDestroy() override {
        // The name is logged before the action runs, so a node that destroys others is heard ahead
        // of them.
        log->push_back(node().name());
        if (action) action(node());
    }
};

struct RemovalFixture : ::testing::Test {
    Names log;  // outlives the scene, whose teardown tells the rest
    Scene scene{"removal"};

    // Makes a parent with one child for each letter, in that order, each with a Farewell that has
    // no action: row("ab") gives children a and b.
    Node& row(const std::string& names) {
        Node& parent = scene.root().addChild("row");
        for (char c : names) parent.addChild(std::string(1, c)).add<Farewell>(&log, nullptr);
        return parent;
    }
    void step() {
        // These scenes are driven directly and not through SceneManager, so the awake pass is made
        // here before the step.
        awakeTree(scene.root());
        scene.fixedStep(Time::fixedDeltaTime);
    }
    static Names names(const Node& parent) {
        Names out;
        for (auto& c : parent.children()) out.push_back(c->name());
        return out;
    }
};

struct Case {
    // One letter for each child to destroy; an empty string destroys none.
    const char* destroyed;
    Names survivors;
};

struct RemovalFromARow : RemovalFixture, ::testing::WithParamInterface<Case> {};

TEST_P(RemovalFromARow, SurvivorsKeepTheirOrderAndTheDeadHearInTreeOrder) {
    Node& parent = row("abcdef");
    step();
    // Filled in the order of the children, which is the order in which the hooks must run.
    Names expected;
    for (auto& c : parent.children())
        if (std::string(GetParam().destroyed).find(c->name()) != std::string::npos) {
            // destroy() only marks the child. The list being walked stays as it is until the step
            // removes the marked ones.
            c->destroy();
            expected.push_back(c->name());
        }
    step();
    EXPECT_EQ(names(parent), GetParam().survivors);
    // Comparing the whole log also shows that no survivor was told and that no removed node was
    // told twice.
    EXPECT_EQ(log, expected);
}

// Covers none, either end, every other child, a run in the middle and the whole row, where closing
// the gaps could go wrong in different ways.
INSTANTIATE_TEST_SUITE_P(Rows, RemovalFromARow,
                         ::testing::Values(Case{"", {"a", "b", "c", "d", "e", "f"}},
                                           Case{"a", {"b", "c", "d", "e", "f"}},
                                           Case{"f", {"a", "b", "c", "d", "e"}},
                                           Case{"ace", {"b", "d", "f"}},
                                           Case{"bcd", {"a", "e", "f"}}, Case{"abcdef", {}}));

// What a hook does while its node is removed, and the row it leaves.
struct HookCase {
    const char* name;
    std::function<void(Node& dying)> action;
    // The expected log, in order: b first, then any node that went because of its hook.
    Names heard;
    Names survivors;
};

struct HookDuringRemoval : RemovalFixture, ::testing::WithParamInterface<HookCase> {};

TEST_P(HookDuringRemoval, LeavesEveryNodeToldOnceAndTheRestInOrder) {
    Node& parent = row("abcd");
    // Only b gets the action; its siblings just log their names.
    parent.child("b")->get<Farewell>()->action = GetParam().action;
    step();
    parent.child("b")->destroy();
    step();
    EXPECT_EQ(log, GetParam().heard);
    EXPECT_EQ(names(parent), GetParam().survivors);
}

// Works from within onDestroy() because the dying node still has its parent there. The named
// sibling must exist, since the result of child() is dereferenced unchecked.
Node& sibling(Node& dying, const char* name) {
    return *dying.parent()->child(name);
}

// b is always the node being removed. Destroying a, which comes before it, or d, which comes after
// it, must take effect in the same step. A sibling added by the hook lands at the end of the row
// and stays.
INSTANTIATE_TEST_SUITE_P(Hooks, HookDuringRemoval,
                         ::testing::Values(HookCase{"destroys an earlier sibling",
                                                    [](Node& n) { sibling(n, "a").destroy(); },
                                                    {"b", "a"},
                                                    {"c", "d"}},
                                           HookCase{"destroys a later sibling",
                                                    [](Node& n) { sibling(n, "d").destroy(); },
                                                    {"b", "d"},
                                                    {"a", "c"}},
                                           HookCase{"moves an earlier sibling away",
                                                    [](Node& n) {
                                                        // a ends up alive below d. It is missing from the
                                                        // survivors because names() lists direct children
                                                        // only, and it is not heard because it was not
                                                        // destroyed.
                                                        sibling(n, "a").reparent(sibling(n, "d"));
                                                    },
                                                    {"b"},
                                                    {"c", "d"}},
                                           HookCase{"adds a sibling",
                                                    [](Node& n) { n.parent()->addChild("e"); },
                                                    {"b"},
                                                    {"a", "c", "d", "e"}},
                                           HookCase{"adds below itself",
                                                    [](Node& n) {
                                                        // The check keeps it to one kid. That kid joins a
                                                        // node already being removed, yet must still be told
                                                        // once, after b.
                                                        if (n.children().empty())
                                                            n.addChild("kid").add<Farewell>(
                                                                n.get<Farewell>()->log, nullptr);
                                                    },
                                                    {"b", "kid"},
                                                    {"a", "c", "d"}}),
                         [](const auto& info) {
                             std::string s = info.param.name;
                             // gtest accepts letters, digits and underscores in these names, so
                             // the spaces have to be replaced.
                             for (char& c : s)
                                 if (c == ' ') c = '_';
                             return s;
                         });

TEST_F(RemovalFixture, ANodeDestroyedBeforeItJoinedGoesAtTheNextRemovals) {
    Node& parent = row("a");
    step();
    auto loose = std::make_unique<Node>("z");
    loose->add<Farewell>(&log, nullptr);
    // Marked while it has no parent and no scene, so the scene can learn of it only when it joins.
    loose->destroy();
    parent.addChild(std::move(loose));
    // No fixed step runs here: the frame update must carry out the removals itself, even with a
    // time of 0.
    scene.frameUpdate(0);
    EXPECT_EQ(log, Names{"z"});
    EXPECT_EQ(names(parent), Names{"a"});
}

TEST_F(RemovalFixture, ADestroyBetweenStepsIsRemovedByTheFrameUpdate) {
    Node& parent = row("ab");
    step();
    NodeRef a = parent.child("a")->ref();
    parent.child("a")->destroy();
    scene.frameUpdate(0);
    // A false handle means the node was freed; for a node that is only marked it would still be
    // true.
    EXPECT_FALSE(a);
    EXPECT_EQ(names(parent), Names{"b"});
}

}  // namespace
