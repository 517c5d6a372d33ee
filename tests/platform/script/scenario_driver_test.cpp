/*
 * Feeds short scripts to a ScenarioDriver and compares its status, its output and its error text
 * with what is expected. The driver starts the game through a hook that loads the fixture's small
 * scene; the scene counts steps and clicks in fixture members, which are also registered as
 * fields, so scripts and C++ checks read the same numbers. A test passes its own driver to run
 * when state must carry over from one script to the next; otherwise a new one is made for each
 * call. Scenes, fields, prefs, time and ads are global, so SetUp and TearDown put them back around
 * each test.
 */
#include "platform/script/scenario_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/prefs/pref_store.h"
#include "platform/replay/answered_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_focus.h"

using namespace engine;

namespace {

// Counts the fixed steps of the test scene.
struct StepCounter : Component {
    // Points at the fixture's counter, so the count goes on when a later driver loads the scene
    // again.
    int* steps = nullptr;
    explicit StepCounter(int* s) : steps(s) {}
    void fixedUpdate() override { ++*steps; }
};

// The status is 0 for a script that ran to its end, 1 for a command that was refused or an expect
// that failed, and 2 when the script itself could not be read.
struct Outcome {
    int status;
    std::string out, err;
};

// A small scene on a 640 x 1136 screen:
//   ui (Canvas)
//     panel/box/txt_result (Label)   panel/btn_ok (Button)   btn_off (not clickable)
//     btn_hidden (inactive)          btn_under, btn_cover (on top of it)   btn_far (off screen)
//     left/dup  right/dup            txt_title (rich Label)  img_bar (Image)  joysk (Joystick)
//   actors: three "enemy" tags, one hidden, and a WorldText
struct DriverFixture : ::testing::Test {
    // `starts` counts the calls of the start hook, which shows whether and how often a driver
    // began the game.
    int steps = 0, clicks = 0, starts = 0;
    float speed = 1.5f;
    bool flag = false;
    std::vector<std::string> shots;
    // What the screenshot hook returns: empty for success, otherwise the reason the driver is to
    // report.
    std::string shotFailure;

    void SetUp() override {
        Time::reset();
        Log::setEcho(false);
        SceneManager::unload();
        SceneManager::clearCatalogue();
        Fields::clear();
        // Preferences are kept in memory, so the tests neither read nor change stored ones.
        Prefs::useMemory();
        // The focus is global; one left by an earlier test would break the check that it begins as
        // "none".
        UiFocus::hide();
        Screen::width = 640;
        Screen::height = 1136;
        Fields::addInt("Test.steps", &steps);
        Fields::addInt("Test.clicks", &clicks);
        Fields::addFloat("Test.speed", &speed);
        Fields::addBool("Test.flag", &flag);
        // This registers the scene without building it; build runs when a driver's start hook
        // loads it.
        SceneManager::add("test", [this](Scene& s) { build(s.root()); });
    }
    void TearDown() override {
        // The scene goes first: its components and click handlers point into this fixture. The
        // fields, which point at members too, follow below.
        SceneManager::unload();
        SceneManager::clearCatalogue();
        Fields::clear();
        // Creating a driver installs its own ad provider globally, so it is dropped here.
        Ads::reset();
        Time::reset();
        Log::setEcho(true);
    }

    // Gives the button a handler that counts the click; a caller that sets another onClick
    // replaces it and has to count for itself.
    Button& button(Node& parent, const std::string& name, Vec2 pos, Vec2 size = {120, 60}) {
        Node& n = parent.addChild(name);
        n.position = {pos.x, pos.y, 0};
        auto& b = n.add<Button>();
        b.size = size;
        b.onClick = [this] { ++clicks; };
        return b;
    }

    void build(Node& root) {
        root.add<StepCounter>(&steps);
        Node& ui = root.addChild("ui");
        ui.add<Canvas>();
        Node& panel = ui.addChild("panel");
        panel.position = {0, 200, 0};
        Label& result = panel.addChild("box").addChild("txt_result").add<Label>();
        // Replaces the counting handler, so it raises `clicks` itself: the first tap writes "ok
        // 1". The label belongs to the same scene as the button, so the reference holds as long as
        // the button can be pressed.
        button(panel, "btn_ok", {0, 0}).onClick = [this, &result] {
            result.text = "ok " + std::to_string(++clicks);
        };
        // The buttons under "ui" stand 100 apart and are 60 high, so none covers another by
        // chance; the overlap below is deliberate.
        button(ui, "btn_off", {0, -100}).clickable = false;
        button(ui, "btn_hidden", {0, -200}).node().setActive(false);
        button(ui, "btn_under", {0, -300});
        // Same centre as btn_under, but larger and added later, so it lies on top and hides the
        // other one completely.
        button(ui, "btn_cover", {0, -300}, {300, 100});
        // Far beyond the right edge of a screen 640 wide.
        button(ui, "btn_far", {5000, 0});
        // Two nodes of one name for the ambiguous paths; the different x values tell which of them
        // was read.
        ui.addChild("left").addChild("dup").position.x = -7;
        ui.addChild("right").addChild("dup").position.x = 7;
        // The colour tag contains a "#", which a script must not take for the start of a comment.
        ui.addChild("txt_title").add<Label>().text = "修為 <color=#FFD700>9</color>";
        ui.addChild("txt_lines").add<Label>().text = "one\ntwo";
        Image& bar = ui.addChild("img_bar").add<Image>();
        bar.fill = 0.25f;
        bar.sprite = "bar";
        ui.addChild("joysk").add<Joystick>();
        Node& actors = root.addChild("actors");
        // The third enemy is hidden, so count:enemy gives 2.
        for (bool active : {true, true, false}) {
            Node& enemy = actors.addChild("enemy");
            enemy.tag = "enemy";
            enemy.setActive(active);
        }
        // A text that is not a Label, so node:num.text exercises the other component that has a
        // text.
        actors.addChild("num").add<WorldText>().text = "+5";
    }

    // The screenshot hook draws nothing: it notes the path and hands back shotFailure.
    DriverHooks hooks() {
        return {[this] {
                    ++starts;
                    SceneManager::loadNow("test");
                },
                [this](const std::string& path) {
                    shots.push_back(path);
                    return shotFailure;
                }};
    }

    // Runs a script and collects what it wrote. The scene stays loaded afterwards, so a test can
    // go on to check the counters and components. Line numbers in errors start at 1 again with
    // each call.
    Outcome run(const std::string& script, ScenarioDriver* reuse = nullptr) {
        std::optional<ScenarioDriver> fresh;
        // Made only when no driver was passed in: constructing one takes over the global ad
        // provider, which would cut off the driver being reused.
        if (!reuse) fresh.emplace(hooks());
        ScenarioDriver& driver = reuse ? *reuse : *fresh;
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = driver.run(in, "t.qbs", out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(DriverFixture, PrintsBuiltInNamesAndFields) {
    // Printing starts the game but runs no frame, so Test.steps is still 0. The title comes out
    // with its markup, as the raw text of the label.
    const auto r =
        run("print Scene.name Time.timeScale count:enemy Test.speed Test.flag\n"
            "print node:txt_title.text node:num.text node:img_bar.fill node:img_bar.sprite\n"
            "print Test.steps\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Scene.name=test\nTime.timeScale=1\ncount:enemy=2\nTest.speed=1.5\nTest.flag=false\n"
              "node:txt_title.text=修為 <color=#FFD700>9</color>\nnode:num.text=+5\n"
              "node:img_bar.fill=0.25\nnode:img_bar.sprite=bar\nTest.steps=0\n");
}

TEST_F(DriverFixture, NodePropertiesReadHierarchyAndLocalTransform) {
    // A hidden node can still be read: btn_hidden is found and reports active=false. Positions are
    // relative to the parent, and txt_result is found below panel although box lies between them.
    const auto r =
        run("print node:btn_off.clickable node:btn_hidden.active node:left/dup.x node:panel.y\n"
            "print node:ui/panel/txt_result.text node:btn_ok.sy\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "node:btn_off.clickable=false\nnode:btn_hidden.active=false\nnode:left/dup.x=-7\n"
              "node:panel.y=200\nnode:ui/panel/txt_result.text=\nnode:btn_ok.sy=1\n");
}

TEST_F(DriverFixture, GameStartsWithTheFirstCommandOtherThanSetUp) {
    ScenarioDriver driver(hooks());
    EXPECT_EQ(
        run("seed 7\nscreen 1080 1920\nprefs set first_game 1\nprefs get first_game\n", &driver)
            .status,
        0);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Screen::width, 1080);
    // Comments and blank lines are no commands. "step 0" already starts the game, and the next
    // step does not start it again.
    EXPECT_EQ(run("# a comment does not start it\n\nstep 0\nstep 1\n", &driver).status, 0);
    EXPECT_EQ(starts, 1);
    // The same driver, so the game is still running and the screen size can no longer change.
    const auto late = run("screen 640 1136\n", &driver);
    EXPECT_EQ(late.status, 1);
    EXPECT_EQ(late.err, "t.qbs:1: screen must come before the game starts\n");
}

TEST_F(DriverFixture, SeedFixesTheRandomSource) {
    // A seed does not start the game, so nothing else draws from the random source before the next
    // line does.
    run("seed 42\n");
    const auto first = Random::next();
    Random::seed(42);
    EXPECT_EQ(first, Random::next());
}

TEST_F(DriverFixture, StepAndWaitRunOneFixedStepPerFrame) {
    // A step lasts 0.02 s, so wait 0.6 is 30 frames and takes the count from 3 to 33. With a time
    // scale of 0 the frames pass without a fixed step; wait 0 runs no frame.
    const auto r =
        run("step 3\nexpect Test.steps == 3\n"
            "wait 0.6\nexpect Test.steps == 33\n"
            "wait 0.01\nexpect Test.steps == 34\n"  // 0.5 frames round up to one
            "set Time.timeScale 0\nstep 5\nexpect Test.steps == 34\n"
            "set Time.timeScale 1\nwait 0\nexpect Test.steps == 34\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DriverFixture, ExpectComparesNumbersAsNumbersElseTexts) {
    // Both sides are compared as numbers when both are numbers, so 1.50 equals 1.5. Otherwise they
    // are compared as texts: "test" sorts before the longer "tests". The "#" inside the colour tag
    // belongs to the value, while the one after the spaces starts a comment. The last line
    // compares with an empty value.
    const auto r =
        run("expect Test.speed == 1.50\n"
            "expect Test.speed > 1.25\n"
            "expect Test.speed <= 1.5\n"
            "expect count:enemy != 3\n"
            "expect count:enemy >= 2\n"
            "expect count:enemy < 10\n"  // as numbers; as texts "2" < "10" would fail
            "expect Scene.name < tests\n"
            "expect Test.flag == false\n"
            "expect node:txt_title.text == 修為 <color=#FFD700>9</color>   # trailing comment\n"
            "expect node:txt_result.text == \n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DriverFixture, SetWritesFieldsAndNodeProperties) {
    // The value is the rest of the line, so the two spaces in "hello  world" survive. Switching
    // off "left" makes its child report inactive too, as `active` takes the parents into account.
    const auto r =
        run("set Test.flag true\nexpect Test.flag == true\n"
            "set node:txt_title.text hello  world\nexpect node:txt_title.text == hello  world\n"
            "set node:img_bar.fill 0.75\nexpect node:img_bar.fill == 0.75\n"
            "set node:panel.x -12.5\nexpect node:panel.x == -12.5\n"
            "set node:left.active false\nexpect node:left/dup.active == false\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(flag);
}

TEST_F(DriverFixture, ABackslashNInAValueIsALineBreak) {
    // The script holds a backslash and an "n", all on one line; the label holds a real line break.
    EXPECT_EQ(run("expect node:txt_lines.text == one\\ntwo\n").status, 0);
}

TEST_F(DriverFixture, TapPressesTheButtonLikeAFinger) {
    // btn_ok counts in its own handler and btn_cover in the default one, so the third tap brings
    // `clicks` to 3 whichever handler ran.
    const auto r =
        run("tap btn_ok\nexpect node:txt_result.text == ok 1\n"
            "tap panel/btn_ok\nexpect Test.clicks == 2\n"
            "tap btn_cover\nexpect Test.clicks == 3\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DriverFixture, TapRefusesWhatAFingerCannotPress) {
    struct Case {
        const char* script;
        const char* err;
    };
    for (const Case& c : {
             Case{"tap btn_hidden", "t.qbs:1: cannot tap btn_hidden: it is hidden\n"},
             Case{"tap btn_off", "t.qbs:1: cannot tap btn_off: it is not clickable\n"},
             Case{"tap ghost", "t.qbs:1: cannot tap ghost: no active node named \"ghost\"\n"},
             Case{"tap txt_title", "t.qbs:1: cannot tap txt_title: it has no Button\n"},
             Case{"tap btn_under",
                  "t.qbs:1: cannot tap btn_under: it is covered by ui/btn_cover\n"},
             Case{"tap btn_far", "t.qbs:1: cannot tap btn_far: it lies outside the screen\n"},
             Case{"tap dup",
                  "t.qbs:1: cannot tap dup: \"dup\" matches 2 nodes: ui/left/dup "
                  "ui/right/dup\n"},
             Case{"set node:btn_ok.clickable false\ntap btn_ok",
                  "t.qbs:2: cannot tap btn_ok: it is not clickable\n"},
         }) {
        const auto r = run(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
    // `clicks` adds up over the whole table, so 0 means that no refused tap reached a handler.
    EXPECT_EQ(clicks, 0);
}

// Holds the line number 1, so it fits one-line scripts only.
constexpr const char* kFramerateUsage =
    "t.qbs:1: usage: framerate HZ (frames a second, 1 to 1000)\n";

TEST_F(DriverFixture, FaultsNameTheLineAndStopTheRun) {
    struct Case {
        const char* script;
        const char* err;
    };
    for (const Case& c : {
             Case{"# set-up\n\nfrobnicate 3", "t.qbs:3: unknown command \"frobnicate\"\n"},
             Case{"step x", "t.qbs:1: bad frame count \"x\"\n"},
             Case{"step -1", "t.qbs:1: bad frame count \"-1\"\n"},
             Case{"step", "t.qbs:1: usage: step N\n"},
             Case{"step 2000000",
                  "t.qbs:1: step 2000000 is more than one command may run (1000000 frames)\n"},
             Case{"wait 1e300",
                  "t.qbs:1: wait 1e300 is more than one command may run (1000000 frames)\n"},
             Case{"wait soon", "t.qbs:1: bad time \"soon\" (seconds, 0 or more)\n"},
             Case{"wait -1", "t.qbs:1: bad time \"-1\" (seconds, 0 or more)\n"},
             Case{"seed -3", "t.qbs:1: bad seed \"-3\" (a whole number, 0 or more)\n"},
             Case{"screen 0 100",
                  "t.qbs:1: bad screen size (two whole numbers of pixels, 1 to 16384)\n"},
             Case{"print Nope.field", "t.qbs:1: unknown field Nope.field\n"},
             Case{"print Test.steps\nprint node:ghost.x",
                  "t.qbs:2: node:ghost.x: no node named \"ghost\"\n"},
             Case{"print node:dup.sx",
                  "t.qbs:1: node:dup.sx: \"dup\" matches 2 nodes: ui/left/dup ui/right/dup\n"},
             Case{"print node:panel/ghost.x",
                  "t.qbs:1: node:panel/ghost.x: no node named \"ghost\" below ui/panel\n"},
             Case{"print node:btn_ok.colour",
                  "t.qbs:1: node:btn_ok.colour: unknown node property \"colour\" (active, text, "
                  "fill, sprite, clickable, x, y, z, sx, sy, plays, playing)\n"},
             Case{"set node:btn_ok.plays 3", "t.qbs:1: node:btn_ok.plays: it is read-only\n"},
             Case{"print node:img_bar.text",
                  "t.qbs:1: node:img_bar.text: the node has no Label or WorldText\n"},
             Case{"print count:", "t.qbs:1: count:TAG needs a tag\n"},
             Case{"set Test.steps many", "t.qbs:1: \"many\" is not a value of Test.steps\n"},
             Case{"set Scene.name x", "t.qbs:1: Scene.name cannot be set\n"},
             Case{"set Time.timeScale -1",
                  "t.qbs:1: \"-1\" is not a time scale (a number, 0 or more)\n"},
             Case{"set node:img_bar.fill full",
                  "t.qbs:1: node:img_bar.fill: \"full\" is not a number\n"},
             Case{"set node:panel.sx 3.4e38",
                  "t.qbs:1: node:panel.sx: \"3.4e38\" is not a position or scale the game can "
                  "place (a number from -1e6 to 1e6)\n"},
             Case{"expect Test.steps ~ 3", "t.qbs:1: unknown comparison \"~\" (== != < <= > >=)\n"},
             Case{"joystick hold 2 0", "t.qbs:1: joystick values run from -1 to 1\n"},
             Case{"joystick wiggle",
                  "t.qbs:1: usage: joystick hold X Y | joystick press | joystick release\n"},
             Case{"key tab",
                  "t.qbs:1: usage: key up|down|left|right|enter|space|escape|p|pad_up|pad_down|"
                  "pad_left|pad_right|pad_a|pad_b|pad_start\n"},
             Case{"key space",
                  "t.qbs:1: key space steers the fight: no panel is open and the joystick is "
                  "active\n"},
             Case{"ads video maybe",
                  "t.qbs:1: usage: ads video ready|none | ads next watch|skip\n"},
             Case{"prefs set k ten",
                  "t.qbs:1: bad preference value \"ten\" (a 32-bit whole number)\n"},
             Case{"prefs get",
                  "t.qbs:1: usage: prefs clear | prefs set KEY V | prefs get KEY...\n"},
             Case{"screenshot shot.bmp", "t.qbs:1: screenshots are written as FILE.png\n"},
             Case{"framerate 0", kFramerateUsage},
             Case{"framerate 1001", kFramerateUsage},
             Case{"framerate -60", kFramerateUsage},
             Case{"framerate fast", kFramerateUsage},
             Case{"framerate nan", kFramerateUsage},
             Case{"framerate", kFramerateUsage},
             Case{"framerate 60 2", kFramerateUsage},
         }) {
        const auto r = run(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

TEST_F(DriverFixture, AScriptThatCannotBeReadToItsEndFails) {
    ScenarioDriver driver(hooks());
    std::istringstream in("step 1\n");
    // Set before the driver reads anything. Reaching the end of a script is normal, but a broken
    // stream gives status 2, and the error names no line because none is at fault.
    in.setstate(std::ios::badbit);  // as a read error leaves it
    std::ostringstream out, err;
    EXPECT_EQ(driver.run(in, "t.qbs", out, err), 2);
    EXPECT_EQ(err.str(), "t.qbs: reading the script failed\n");
}

TEST_F(DriverFixture, ALineTooLongIsRefusedUnreadWithAShortQuote) {
    ScenarioDriver driver(hooks());
    // The middle line has over a million characters, far past the limit of 65536 bytes.
    std::istringstream in("step 1\nstep 1 " + std::string(1 << 20, 'x') + "\nstep 1\n");
    std::ostringstream out, err;
    EXPECT_EQ(driver.run(in, "t.qbs", out, err), 2);
    // The quote stops after 80 characters: "step 1 " has 7, so 73 of the x's follow, then the
    // ellipsis.
    const std::string quoted = "\"step 1 " + std::string(73, 'x') + "…\"";
    EXPECT_EQ(err.str(), "t.qbs:2: a line longer than 65536 bytes: " + quoted + "\n");
    // The first line had already run when the second was refused, since lines are carried out as
    // they are read.
    EXPECT_EQ(steps, 1) << "nothing of the long line, nor after it, ran";
    EXPECT_LT(in.tellg(), 70000) << "the rest of the line was read";
}

// The third line must not run, so the step count stays at 2.
TEST_F(DriverFixture, FailedExpectPrintsNameAndBothValuesThenStops) {
    const auto r = run("step 2\nexpect Test.steps == 3\nstep 5\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "t.qbs:2: expect failed: Test.steps is \"2\", wanted == \"3\"\n");
    EXPECT_EQ(steps, 2);
}

// hold drags the stick to the given axes, press shows it without dragging it, and release hides
// it. All three scripts go to one driver, so `stick` stays the same component throughout.
TEST_F(DriverFixture, JoystickCommandsHoldTheActiveJoystick) {
    ScenarioDriver driver(hooks());
    ASSERT_EQ(run("joystick hold 1 0\nstep 1\n", &driver).status, 0);
    Joystick* stick = Joystick::current();
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->dragged());
    EXPECT_FLOAT_EQ(stick->axisX(), 1);
    ASSERT_EQ(run("joystick press\n", &driver).status, 0);
    EXPECT_TRUE(stick->shown());
    EXPECT_FALSE(stick->dragged());
    ASSERT_EQ(run("joystick release\n", &driver).status, 0);
    EXPECT_FALSE(stick->shown());

    const auto off =
        run("set node:joysk.active false\njoystick release\njoystick press\n", &driver);
    EXPECT_EQ(off.err, "t.qbs:3: there is no active joystick in the scene\n");
}

TEST_F(DriverFixture, KeyCommandsMoveAndPressTheFocusWhenNoJoystickSteers) {
    // The joystick is switched off first, as keys would otherwise steer the fight. The first "key
    // down" puts the focus on btn_ok, the highest button. The next one goes past btn_off,
    // btn_hidden and btn_under, which a tap could not press either, to btn_cover.
    const auto r =
        run("set node:joysk.active false\nexpect Focus.button == none\nkey down\n"
            "expect Focus.button == btn_ok\nkey pad_a\nexpect node:txt_result.text == ok 1\n"
            "key down\nexpect Focus.button == btn_cover\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DriverFixture, PrefsCommandsUseTheStore) {
    // A missing key prints as "(unset)", which keeps it apart from a stored 0; clear removes the
    // keys.
    const auto r =
        run("prefs set total_nei 120\nprefs get total_nei role_hp\nprefs clear\n"
            "prefs get total_nei\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "total_nei=120\nrole_hp=(unset)\ntotal_nei=(unset)\n");
}

TEST_F(DriverFixture, AdsCommandsDriveTheScriptedProviderAndFramesPumpIt) {
    ScenarioDriver driver(hooks());
    // Fetched after the driver is made, because its constructor puts the scripted provider in
    // place.
    RewardedVideo& video = Ads::provider().rewardedVideo();
    std::string events;
    video.onLoaded = [&] { events += "loaded;"; };
    video.onFailedToLoad = [&] { events += "failed;"; };
    video.onRewarded = [&] { events += "rewarded;"; };
    video.onClosed = [&] { events += "closed;"; };
    // Sets the script up, loads, runs a frame so the load is answered, shows, and runs another
    // frame for the reward and the close. The provider answers when a frame pumps it, never from
    // inside load or show.
    auto loadShowAndStep = [&](const std::string& script) {
        ASSERT_EQ(run(script, &driver).status, 0);
        video.load("unit");
        run("step 1\n", &driver);
        video.show();
        EXPECT_EQ(events.find("rewarded"), std::string::npos);  // never inside the call
        run("step 1\n", &driver);
    };
    loadShowAndStep("ads video ready\n");
    EXPECT_EQ(events, "loaded;rewarded;closed;");
    events.clear();
    // The video is still ready from the first script, as the driver is the same; skipping brings
    // the close without the reward.
    loadShowAndStep("ads next skip\n");
    EXPECT_EQ(events, "loaded;closed;");
    events.clear();
    // With no video to give, the load fails, and the show after it has no effect.
    loadShowAndStep("ads video none\n");
    EXPECT_EQ(events, "failed;");
}

TEST_F(DriverFixture, ScreenshotGoesThroughTheHook) {
    EXPECT_EQ(run("screenshot out/fight.png\n").status, 0);
    // The path reaches the hook unchanged, with its folder.
    EXPECT_EQ(shots, std::vector<std::string>{"out/fight.png"});
    shotFailure = "no renderer";
    EXPECT_EQ(run("screenshot a.png\n").err, "t.qbs:1: screenshot a.png: no renderer\n");
    // A driver without a screenshot hook still runs scripts, but refuses this command with a
    // message of its own.
    ScenarioDriver blind(DriverHooks{hooks().startGame, {}});
    EXPECT_EQ(run("screenshot a.png\n", &blind).err, "t.qbs:1: this run cannot draw screenshots\n");
}

}  // namespace

TEST_F(DriverFixture, FramerateMakesEachFrameThatMuchTimeThroughTheAccumulator) {
    // A frame lasts 1/HZ seconds and a fixed step 0.02 s: 10 frames at 100 Hz make 0.1 s, or 5
    // steps. wait turns seconds into frames at the current rate. One frame at 2 Hz owes 0.5 s, or
    // 25 steps, but runs no more than 5, which takes the total from 71 to 76.
    const auto r =
        run("framerate 100\nstep 10\nexpect Test.steps == 5\n"  // two frames a step
            "wait 1\nexpect Test.steps == 55\n"                 // 100 frames of 1/100 s
            "framerate 25\nstep 3\nexpect Test.steps == 61\n"   // two steps a frame
            "wait 0.2\nexpect Test.steps == 71\n"               // 5 frames of 1/25 s
            "framerate 2\nstep 1\nexpect Test.steps == 76\n");  // 25 steps owed, 5 run
    EXPECT_EQ(r.status, 0) << r.err;
    // Frames are counted apart from steps: 119 frames ran here, but only 76 steps.
    EXPECT_EQ(Time::frameCount, 10 + 100 + 3 + 5 + 1);
}

TEST_F(DriverFixture, WhileRecordingWritesNoReplayCouldMakeAreRefused) {
    DriverHooks recording = hooks();
    recording.recording = true;
    ScenarioDriver driver(recording);
    // Until the first step, seed and prefs are still allowed, because they shape the start state
    // that a recording stores. Reading a preference changes nothing and stays allowed afterwards.
    EXPECT_EQ(
        run("seed 3\nprefs set k 1\nprefs clear\nprefs set k 2\nstep 1\nprefs get k\n", &driver)
            .err,
        "");
    // The same commands given once the game runs would change it in ways the recording does not
    // hold, so a replay would drift away.
    for (const char* line : {"set Test.steps 3", "ads video ready", "ads next skip", "seed 4",
                             "prefs set k 5", "prefs clear"}) {
        const auto r = run(line, &driver);
        EXPECT_EQ(r.status, 1) << line;
        EXPECT_EQ(r.err, "t.qbs:1: \"" + std::string(line) +
                             "\" cannot be replayed, so it is refused while recording\n");
    }
    // Still the value from before the start: neither the refused set nor the refused clear touched
    // the store.
    EXPECT_EQ(Prefs::store().get("k"), 2);
    EXPECT_EQ(run("pause", &driver).err, "") << "a recorder hears pause requests";
    EXPECT_EQ(run("key p", &driver).err, "") << "and the taps and pause requests keys make";

    // Ads whose answers the recording hears may be scripted: the script still drives its own
    // provider inside the one the game is given.
    DriverHooks answered = recording;
    // Does not own the wrapper; it is kept to compare with the provider the game gets.
    AdProvider* wrapper = nullptr;
    // Receives the driver's scripted provider and returns the one the game is to use, with the
    // first inside it. The address is noted before ownership is handed on, while `outer` still
    // points to it.
    answered.wrapAds = [&wrapper](std::unique_ptr<AdProvider> scripted) {
        auto outer = std::make_unique<AnsweredAds>(std::move(scripted), AnsweredAds::Heard{});
        wrapper = outer.get();
        return std::unique_ptr<AdProvider>(std::move(outer));
    };
    ScenarioDriver withAds(answered);
    // The constructor has already called wrapAds and installed the result.
    EXPECT_EQ(&Ads::provider(), wrapper);
    // The two ads commands refused above pass here, because this driver has a wrapAds hook.
    EXPECT_EQ(run("ads video ready\nads next skip\n", &withAds).err, "");
    Ads::provider().rewardedVideo().load("unit");
    // The pump goes to the wrapper, which passes it on; without it the load would stay unanswered.
    Ads::provider().pump();
    EXPECT_TRUE(Ads::provider().rewardedVideo().isLoaded()) << "the scripted provider filled it";
}
