// The keyboard and gamepad focus: which buttons it reaches, where the arrows take it, what
// pressing and going back do.
#include "platform/ui/ui_focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/input/pause_request.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "pressed_buttons.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// A 640 x 1136 screen and a menu of four buttons in a square with a wide one under them:
//   a  b
//   c  d
//    e
struct UiFocusTest : ::testing::Test, test::PressedButtons {
    // Screen's size is static and shared with other tests. These initialisers run when the fixture
    // is constructed, before SetUp overwrites the size, so TearDown can put the old values back.
    int savedWidth = Screen::width, savedHeight = Screen::height;
    Scene scene{"focus"};
    Node& canvas = scene.root().addChild("canvas");
    std::vector<PauseRequest::Ask> asks;

    void SetUp() override {
        Screen::width = 640;
        Screen::height = 1136;
        canvas.add<Canvas>();
        for (auto [name, x, y] :
             {std::tuple{"a", -150, 100}, {"b", 150, 100}, {"c", -150, -100}, {"d", 150, -100}})
            addButton(canvas, name, {static_cast<float>(x), static_cast<float>(y)});
        addButton(canvas, "e", {0, -300}, {400, 60});
        // The focus lives outside the fixture, so one left showing by an earlier test would carry
        // over into this one.
        UiFocus::hide();
        // The listener captures this fixture. TearDown clears it so that no later request calls
        // into a destroyed object.
        PauseRequest::listen([this](PauseRequest::Ask ask) { asks.push_back(ask); });
    }
    void TearDown() override {
        PauseRequest::clear();
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }

    // A modal panel as the game builds one: a veil over the whole canvas, then its buttons.
    Node& addPanel(Node& parent, const Names& buttons) {
        Node& panel = parent.addChild("panel");
        // The veil stays a clickable button, but the handler that addButton gave it is replaced by
        // an empty one, so a press on it leaves nothing in `pressed`.
        Button& veil = addButton(panel, "veil", {0, 0}, {4000, 4000});
        veil.onClick = [] {};
        // Buttons go in after the veil and run down in steps of 100: the first at y 200, the
        // second at 100. Down therefore leads from one to the next in list order.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            addButton(panel, buttons[i], {0, 200 - 100.0f * static_cast<float>(i)});
        return panel;
    }
    std::string focused() {
        // The null pointer returned while the focus is hidden becomes "none", which lets a test
        // compare names without a separate check.
        Button* b = UiFocus::shown(scene);
        return b ? b->node().name() : "none";
    }
    Names reachable() {
        Names out;
        for (Button* b : UiFocus::reachable(scene)) out.push_back(b->node().name());
        return out;
    }
};

TEST_F(UiFocusTest, TheFirstKeyShowsTheFocusAndTheArrowsTakeItToTheNearestButtonThatWay) {
    using K = MenuKey;
    // Each path lists the focus after every key. In the last case e at (0, -300) has c and d
    // equally far above it, 150 to either side, and c, the first added, is expected.
    const struct {
        const char* name;
        std::vector<K> keys;  // after the key that shows the focus on "a"
        Names path;
    } cases[] = {
        {"around the square", {K::Right, K::Down, K::Left, K::Up}, {"b", "d", "c", "a"}},
        {"straight ahead beats nearer off to the side", {K::Down, K::Down}, {"c", "e"}},
        {"nothing that way stays", {K::Left, K::Up, K::Right, K::Right}, {"a", "a", "b", "b"}},
        {"back up from the wide one", {K::Down, K::Down, K::Up}, {"c", "e", "c"}},
    };
    // From a at (-150, 100) this one lies 130 to the right and 60 down, nearer than b or c. If it
    // were reachable it could draw the arrows away from the expected paths.
    addButton(canvas, "side", {-20, 40}).clickable = false;  // answers nothing: never reached
    // It stands in the same row as a and b, so the second Right of the third case would have
    // somewhere to go if buttons off the screen counted.
    addButton(canvas, "far", {5000, 100});                   // off the screen: neither
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding makes each case start afresh: the Down below then shows the focus on a and does
        // not move it on to c.
        UiFocus::hide();
        EXPECT_EQ(focused(), "none") << "hidden until a key is used";
        EXPECT_TRUE(UiFocus::press(scene, K::Down));
        EXPECT_EQ(focused(), "a") << "the first key only shows it";
        Names path;
        for (K key : c.keys) {
            UiFocus::press(scene, key);
            path.push_back(focused());
        }
        EXPECT_EQ(path, c.path);
    }
    // The last path ends on c. An exact "c;" also shows that none of the arrow keys before it
    // pressed a button.
    UiFocus::press(scene, K::Press);
    EXPECT_EQ(pressed, "c;") << "where the last case left the focus";
}

TEST_F(UiFocusTest, AVeilLeavesOnlyItsPanelsButtonsAndTheFocusFallsBackToThem) {
    UiFocus::press(scene, MenuKey::Down);
    UiFocus::press(scene, MenuKey::Right);
    ASSERT_EQ(focused(), "b");
    EXPECT_FALSE(UiFocus::panelOpen(scene));
    EXPECT_EQ(reachable(), (Names{"a", "b", "c", "d", "e"}));

    Node& panel = addPanel(canvas, {"btnOk", "btnPanel_close"});
    EXPECT_TRUE(UiFocus::panelOpen(scene));
    EXPECT_EQ(reachable(), (Names{"btnOk", "btnPanel_close"})) << "no veil, nothing beneath";
    // No key was used since the panel opened: asking for the shown focus is enough to move it off
    // the covered b, to the panel's first button.
    EXPECT_EQ(focused(), "btnOk") << "b is under the veil";
    // Down goes from btnOk at y 200 to the close button at y 100. The exact text after the press
    // shows that neither b nor btnOk answered.
    UiFocus::press(scene, MenuKey::Down);
    UiFocus::press(scene, MenuKey::Press);
    EXPECT_EQ(pressed, "btnPanel_close;");

    panel.setActive(false);
    EXPECT_EQ(reachable().size(), 5u) << "closed: the menu answers again";
}

TEST_F(UiFocusTest, AVeilOnACanvasDrawnLaterCoversTheButtonsOfEveryCanvasBeneath) {
    Node& over = scene.root().addChild("over");
    over.add<Canvas>().sortOrder = 5;
    addPanel(over, {"btnAd_close"});
    // By tree order alone `under` would lie on top, being added last. Its sort order of 1 against
    // 5 puts it beneath the veil, so "low" must be missing from the list.
    Node& under = scene.root().addChild("under");  // later in the tree, drawn earlier
    under.add<Canvas>().sortOrder = 1;
    addButton(under, "low", {0, 0});
    EXPECT_EQ(reachable(), (Names{"btnAd_close"}));
}

TEST_F(UiFocusTest, BackPressesThePanelsCloseButtonOrItsOnlyOneElseAsksForAPauseToggle) {
    const struct {
        const char* name;
        Names panel;  // empty: no panel at all
        std::string pressed;
        bool toggles;
    } cases[] = {
        {"the button named close", {"btnYes", "btnTalkClose", "btnNo"}, "btnTalkClose;", false},
        {"a lower-case close", {"btnYes", "btnTeach_close"}, "btnTeach_close;", false},
        {"close inside the name", {"btn_close_chou", "btnYes"}, "btn_close_chou;", false},
        {"the panel's only button", {"btnGo"}, "btnGo;", false},
        {"two buttons, neither a close", {"btnPause_resume", "btnPause_home"}, "", true},
        {"no panel: a close-named menu button is no way back", {}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene for each case keeps one case's panel from covering or joining the next one's.
        Scene s{"back"};
        Node& root = s.root().addChild("canvas");
        root.add<Canvas>();
        // This decoy is there in each case. Under a veil it is out of reach; in the last case
        // nothing covers it, and Back must still ask for a toggle and not press it.
        addButton(root, "btnSomething_close", {0, -400});
        if (!c.panel.empty()) addPanel(root, c.panel);
        // Both records belong to the fixture and outlast the case's scene, so what the previous
        // case left is dropped before Back is pressed.
        pressed.clear();
        asks.clear();
        EXPECT_TRUE(UiFocus::press(s, MenuKey::Back));
        EXPECT_EQ(pressed, c.pressed);
        // Together with the check above, this makes Back do one thing or the other: press a
        // button, or ask once for a toggle.
        EXPECT_EQ(asks.size(), c.toggles ? 1u : 0u);
    }
    asks.clear();
    UiFocus::press(scene, MenuKey::Pause);
    EXPECT_EQ(asks, std::vector{PauseRequest::Ask::Toggle}) << "pause toggles wherever it is";
}

}  // namespace
