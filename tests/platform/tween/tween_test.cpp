/*
 * Runs tweens on a scene stepped by hand and checks their values, their completion order and what
 * pausing, killing or destroying a node does to them. A tween advances only when the scene takes a
 * fixed step, so each duration is a known number of steps: 0.1 seconds is five. Completions append
 * a name to a shared list, which lets a test check both that a callback ran and in what order.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

struct TweenFixture : ::testing::Test {
    Scene scene{"tweens"};
    std::vector<std::string> events;

    Node& node(const std::string& name) { return scene.root().addChild(name); }
    // The name is captured by value because the callback runs long after the argument is gone.
    Tweens::Done note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    void steps(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) scene.fixedStep(dt);
    }
};

// 0.5 / 0.02 is 25 steps. Adding up rounded floats must not end the tween a step early or late,
// and the last step has to land on 520 exactly, not merely close to it.
TEST_F(TweenFixture, HalfASecondEndsOnStep25WithTheExactValue) {
    Node& panel = node("panel");
    panel.position.x = 200;
    Tweens::moveLocalX(panel, 520, 0.5f, note("done"));
    float last = 200;
    for (int step = 1; step <= 24; ++step) {
        steps(1);
        EXPECT_GT(panel.position.x, last) << "step " << step;
        EXPECT_LT(panel.position.x, 520) << "step " << step;
        last = panel.position.x;
    }
    EXPECT_TRUE(events.empty());
    steps(1);
    EXPECT_EQ(panel.position.x, 520);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    EXPECT_EQ(Tweens::running(scene), 0);
}

TEST_F(TweenFixture, EasesShapeTheWayButAllEndOnTheTarget) {
    const struct {
        Ease ease;
        float halfway;
    } cases[] = {{Ease::Linear, 0.5f},
                 {Ease::OutQuad, 0.75f},
                 {Ease::InOutQuad, 0.5f},
                 {Ease::OutBack, 1.0876975f}};
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        Node& n = node("n");
        n.scale = {1, 1, 1};
        Tweens::scaleTo(n, {3, 5, 1}, 1, {}, c.ease);
        // One large step puts a one-second tween exactly at its middle. OutQuad then gives x = 1 +
        // 2 * 0.75 = 2.5 and y = 1 + 4 * 0.75 = 4.
        steps(1, 0.5f);
        EXPECT_NEAR(n.scale.x, 1 + 2 * c.halfway, 1e-5f);
        EXPECT_NEAR(n.scale.y, 1 + 4 * c.halfway, 1e-5f);
        steps(1, 0.5f);
        EXPECT_EQ(n.scale, (Vec3{3, 5, 1}));
    }
}

TEST_F(TweenFixture, CompletionsRunInStartOrderAndMayStartOrDestroy) {
    Node& a = node("a");
    Node& b = node("b");
    Node& c = node("c");
    Tweens::moveLocalY(a, 1, 0.1f, [&] {
        events.push_back("a");
        // c's tween is due in this same step but comes later in start order, so its callback must
        // be dropped although its time is up.
        c.destroy();
        Tweens::moveLocalY(a, 2, 0.04f, note("a again"));
    });
    Tweens::delay(b, 0.1f, note("b"));
    Tweens::moveLocalY(c, 1, 0.1f, note("c"));  // its node goes in a's callback
    steps(5);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a.position.y, 1);  // the new tween waits for the next step
    steps(1);
    EXPECT_LT(a.position.y, 2);
    steps(1);
    EXPECT_EQ(a.position.y, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "a again"}));
}

TEST_F(TweenFixture, PauseResumeAndKillActOnTheTargetOnly) {
    Node& a = node("a");
    Node& b = node("b");
    Tweens::moveLocalX(a, 1, 0.1f, note("a"));
    Tweens::delay(a, 0.1f, note("a delay"));
    Tweens::moveLocalX(b, 1, 0.1f, note("b"));
    steps(2);
    const float held = a.position.x;
    Tweens::pause(a);
    steps(10);
    EXPECT_EQ(a.position.x, held);
    EXPECT_EQ(events, std::vector<std::string>{"b"});
    // The move and the delay on a. b's tween ended during the ten steps.
    EXPECT_EQ(Tweens::running(scene), 2);  // paused ones are still to run
    Tweens::resume(a);
    // Two steps were done before the pause and two more make four of five, so nothing completes
    // yet. Time spent paused does not count.
    steps(2);
    EXPECT_TRUE(events.size() == 1u);
    steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"b", "a", "a delay"}));

    Tweens::moveLocalX(a, 5, 0.1f, note("killed"));
    Tweens::moveLocalX(b, 5, 0.1f, note("b2"));
    steps(1);
    Tweens::kill(a);
    const float stopped = a.position.x;
    steps(10);
    // A kill leaves the value where it was: it neither jumps to the target nor calls the
    // completion.
    EXPECT_EQ(a.position.x, stopped);
    EXPECT_EQ(events.back(), "b2");
    EXPECT_EQ(Tweens::running(scene), 0);
}

TEST_F(TweenFixture, ATweenWhoseNodeIsDestroyedIsDroppedSilently) {
    Node& parent = node("parent");
    Node& child = parent.addChild("child");
    Tweens::moveLocalX(child, 1, 0.1f, note("move"));
    Tweens::delay(child, 0.1f, note("delay"));
    steps(2);
    // The tweens sit on the child, so destroying an ancestor must drop them too. Only three of
    // their five steps have run by the end of this one.
    parent.destroy();
    steps(1);  // the removal happens at the end of this step
    EXPECT_TRUE(scene.root().children().empty());
    EXPECT_EQ(Tweens::running(scene), 0);
    steps(10);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenFixture, WorldMovesUnderAScaledParentChangeOnlyTheirAxis) {
    Node& holder = node("holder");
    holder.position = {1, 2, 3};
    holder.scale = {0.5f, 2, 1};
    Node& text = holder.addChild("text");
    text.position = {0.4f, 0.3f, -30};
    const float startY = text.worldPosition().y;
    // The parent's y scale is 2, so 0.3 in the world is 0.15 locally. The other two axes are
    // compared exactly because they must not be written with a recomputed value.
    Tweens::moveWorldY(text, startY + 0.3f, 0.1f, note("up"));
    steps(2);
    EXPECT_GT(text.worldPosition().y, startY);
    steps(3);
    EXPECT_NEAR(text.worldPosition().y, startY + 0.3f, 1e-5f);
    EXPECT_NEAR(text.position.y, 0.3f + 0.15f, 1e-5f);
    EXPECT_EQ(text.position.x, 0.4f);
    EXPECT_EQ(text.position.z, -30);
    EXPECT_EQ(events, std::vector<std::string>{"up"});

    holder.rotation = 90;  // now local x carries world y
    // World x now depends on local y, so the tween has to convert through the parent's rotation as
    // well as its scale.
    Tweens::moveWorldX(text, -5, 0.1f);
    const Vec3 before = text.worldPosition();
    steps(5);
    EXPECT_NEAR(text.worldPosition().x, -5, 1e-5f);
    EXPECT_NEAR(text.worldPosition().y, before.y, 1e-5f);
}

TEST_F(TweenFixture, ANodeOutsideAnySceneIsIgnoredWithALogLine) {
    // Lines kept from earlier tests could otherwise satisfy the check below.
    Log::clearRecent();
    Node loose("loose");
    Tweens::moveLocalX(loose, 1, 0.1f, note("never"));
    Tweens::pause(loose);
    EXPECT_TRUE(Log::contains("tween on loose ignored: the node is not in a scene"));
    steps(10);
    EXPECT_EQ(loose.position.x, 0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
