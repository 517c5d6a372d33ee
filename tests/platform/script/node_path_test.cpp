/*
 * Builds a small tree of nodes and checks how findNodeByPath resolves a path with slashes, and
 * that shortestPathTo gives a path that leads back to the same node. Each part of a path is sought
 * below the node found for the part before it: direct children win, and deeper nodes count when no
 * child has the name. Several matches are an error that lists them, never a silent choice. The
 * expected lists follow the order in which SetUp adds the nodes.
 */
#include "platform/script/node_path.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/node.h"

using namespace engine;

namespace {

// A tip as the game builds one, beside a shop that holds its buttons one level down:
//   ui/tip/txt               ui/tip/btn_close/txt      (the close button's caption)
//   ui/shop/row/btn/txt      ui/shop/row2/btn/txt      ui/shop/twin  ui/shop/twin (both direct)
//   ui/veil (hidden)/txt     ui/veil/hint              ui/veil_note/hint
struct NodePathTest : ::testing::Test {
    Node root{"scene"};

    void SetUp() override {
        Node& ui = root.addChild("ui");
        Node& tip = ui.addChild("tip");
        tip.addChild("txt");
        tip.addChild("btn_close").addChild("txt");
        Node& shop = ui.addChild("shop");
        shop.addChild("row").addChild("btn").addChild("txt");
        shop.addChild("row2").addChild("btn").addChild("txt");
        shop.addChild("twin");
        shop.addChild("twin");
        Node& veil = ui.addChild("veil");
        veil.addChild("txt");
        veil.addChild("hint");
        // Hides the nodes below it too: a search for active nodes skips "txt" and "hint" here,
        // though neither was switched off itself.
        veil.setActive(false);
        ui.addChild("veil_note").addChild("hint");
    }
    // Returns the full path of the node or the error, so one table can hold both kinds of outcome.
    std::string find(const std::string& path, bool activeOnly = false) {
        const NodeSearch found = findNodeByPath(root, path, activeOnly);
        return found.node ? found.node->path() : found.error;
    }
};

TEST_F(NodePathTest, BelowANamedNodeItsOwnChildComesBeforeDeeperOnes) {
    const struct {
        const char* path;
        const char* found;
    } cases[] = {
        {"tip/txt", "ui/tip/txt"},  // the caption one level deeper is not a rival
        {"tip/btn_close/txt", "ui/tip/btn_close/txt"},
        {"ui/tip", "ui/tip"},
        {"ui/btn_close/txt", "ui/tip/btn_close/txt"},  // no child named so: any depth
        {"shop/btn", "\"btn\" matches 2 nodes: ui/shop/row/btn ui/shop/row2/btn"},
        {"shop/twin", "\"twin\" matches 2 nodes: ui/shop/twin ui/shop/twin"},
        {"txt", "\"txt\" matches 5 nodes: ui/tip/txt ui/tip/btn_close/txt ui/shop/row/btn/txt ..."},
        {"ui", "ui"},
        {"tip/ghost", "no node named \"ghost\" below ui/tip"},
        {"tip//txt", "bad node path \"tip//txt\""},
    };
    for (const auto& c : cases) EXPECT_EQ(find(c.path), c.found) << c.path;
}

TEST_F(NodePathTest, AHiddenChildGivesWayToWhatATapCanReach) {
    // "ui" has no child "hint", so both deeper ones match; leaving out the hidden one makes the
    // path clear.
    EXPECT_EQ(find("ui/hint"), "\"hint\" matches 2 nodes: ui/veil/hint ui/veil_note/hint");
    EXPECT_EQ(find("ui/hint", true), "ui/veil_note/hint");
    EXPECT_EQ(find("veil/txt", true), "no active node named \"veil\"");
}

// "tip/txt" cannot shrink to "txt", which has several matches, and "row/btn/txt" cannot lose
// "row", as two shops' rows hold a "btn".
TEST_F(NodePathTest, TheShortestPathTakesTheDirectChildRule) {
    const struct {
        const char* path;
        const char* shortest;
    } cases[] = {
        {"ui/tip/txt", "tip/txt"},
        {"ui/tip/btn_close/txt", "btn_close/txt"},
        {"ui/shop/row/btn/txt", "row/btn/txt"},
        {"ui/shop", "shop"},
    };
    for (const auto& c : cases) {
        Node* node = findNodeByPath(root, c.path, true).node;
        ASSERT_NE(node, nullptr) << c.path;
        EXPECT_EQ(shortestPathTo(root, *node), c.shortest) << c.path;
        // The short path must find the very same node, not just one with the same name.
        EXPECT_EQ(findNodeByPath(root, c.shortest, true).node, node) << c.shortest;
    }
}

}  // namespace
