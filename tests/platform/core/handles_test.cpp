/*
 * Checks what node and component handles answer through a node's life: live, marked by destroy(),
 * and freed. Each test builds a small tree, changes it, and calls the expectation for the state it
 * should have reached. A marked node stays in memory until a fixed step removes it, while a
 * detached tree lives as long as its owner holds it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/component_ref.h"
#include "platform/core/scene.h"

using namespace engine;

namespace {

struct Target : Component {};

// A parent with a child that carries a Target, and handles to both.
struct Tree {
    Scene scene{"handles"};
    // The members are initialised in the order they are declared, so the scene must come first and
    // each handle after the node or component it refers to.
    Node& parent = scene.root().addChild("parent");
    Node& child = parent.addChild("child");
    Target& target = child.add<Target>();
    NodeRef parentRef = parent.ref();
    NodeRef childRef = child.ref();
    ComponentRef<Target> targetRef{target};

    void expectLive() {
        EXPECT_TRUE(childRef.alive());
        EXPECT_EQ(childRef.get(), &child);
        EXPECT_EQ(targetRef.get(), &target);
        EXPECT_TRUE(targetRef);
    }
    // Marked: the node is still in memory, but the handles that read "alive" say no.
    void expectMarked() {
        EXPECT_FALSE(childRef.alive());
        EXPECT_EQ(childRef.get(), &child);
        EXPECT_TRUE(childRef);
        // A component handle gives null as soon as its node is marked, while a node handle still
        // gives the pointer and only alive() turns false.
        EXPECT_EQ(targetRef.get(), nullptr);
        EXPECT_FALSE(targetRef);
    }
    // Compares with null only, since child and target refer to freed memory by now.
    void expectGone() {
        EXPECT_FALSE(childRef.alive());
        EXPECT_EQ(childRef.get(), nullptr);
        EXPECT_FALSE(childRef);
        EXPECT_EQ(targetRef.get(), nullptr);
    }
};

TEST(Handles, ReadEmptyOnceTheNodeOrAParentIsMarkedAndNullOnceItIsFreed) {
    // Marking the parent must reach the child's handles just as marking the child itself does.
    for (bool markParent : {false, true}) {
        SCOPED_TRACE(markParent ? "parent marked" : "node marked");
        Tree t;
        t.expectLive();
        (markParent ? t.parent : t.child).destroy();
        t.expectMarked();
        // The removals at the end of this step free the marked nodes.
        t.scene.fixedStep(0.02f);
        t.expectGone();
    }
}

TEST(Handles, ADetachedTreeKeepsItsHandlesUntilItIsFreed) {
    Tree t;
    std::unique_ptr<Node> owned = t.scene.root().detach(t.parent);
    t.expectLive();
    owned.reset();
    t.expectGone();
    EXPECT_FALSE(t.parentRef);
}

TEST(Handles, DefaultOnesAreEmpty) {
    const ComponentRef<Target> none;
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_FALSE(none);
    EXPECT_FALSE(NodeRef().alive());
}

}  // namespace
