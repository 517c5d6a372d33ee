/*
 * Plays small skeleton animations on a fixed step and checks when they complete, where their clock
 * stands and which pose they give. The skeletons live in a global library that the player looks up
 * by name, so the fixture fills it before each test and clears it afterwards. Scene steps advance
 * the player, completion listeners write to `heard`, and poses are read from the arm bone. The
 * final tests change the library or the skeleton name under a running play.
 */
#include "platform/anim/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// "once" plays once, "twice" has a stored repeat of 2, "loop" and "swing" loop; each lasts 0.1 s
// (5 steps).
const char* kSkeleton = R"({
  "name": "dummy",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 5}],
  "animations": {
    "once": {"duration": 0.1, "repeat": 1,
             "bones": {"arm": [{"t": 0, "x": 0}, {"t": 0.1, "x": 1}]}},
    "twice": {"duration": 0.1, "repeat": 2},
    "loop": {"duration": 0.1},
    "swing": {"duration": 0.1, "bones": {"arm": [{"t": 0, "x": 0}, {"t": 0.1, "x": 1}]}}
  }
})";

struct PlayerFixture : ::testing::Test {
    Scene scene{"anim"};
    Node* node = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        std::string error;
        // The library is shared by all tests, and the log is cleared too because one test counts
        // its lines.
        SkeletonLibrary::clear();
        SkeletonLibrary::add(parseSkeleton(kSkeleton, error));
        ASSERT_EQ(error, "");
        Log::clearRecent();
        node = &scene.root().addChild("fighter");
        player = &node->add<AnimationPlayer>();
        player->skeleton = "dummy";
        // Added first, so it records a completion before listeners that a test adds.
        player->addCompleteListener([this](const std::string& name) { heard.push_back(name); });
    }
    void TearDown() override { SkeletonLibrary::clear(); }

    void steps(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) scene.fixedStep(dt);
    }
    // X of the arm, which is bone 1 in the skeleton's list. The progress runs from 0, the state
    // before the last step, to 1, the state after it.
    float armX(float stepProgress) {
        SkeletonPose pose;
        player->pose(pose, stepProgress);
        return pose.bones[1].origin.x;
    }
};

TEST_F(PlayerFixture, CompletesAfterTheLastRepeatAndHoldsTheEnd) {
    // Each lap takes 5 steps, so a play needs 5 times its repeats: "twice" with its stored 2 ends
    // at 10, and with an explicit 3 at 15.
    const struct {
        const char* animation;
        int repeat;
        int stepsToComplete;
    } cases[] = {{"once", 1, 5},
                 {"once", AnimationPlayer::kStoredRepeat, 5},
                 {"twice", AnimationPlayer::kStoredRepeat, 10},
                 {"twice", 3, 15},
                 {"loop", 2, 10}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " x" + std::to_string(c.repeat));
        heard.clear();
        player->play(c.animation, c.repeat);
        // Stops one step short, so that completing too early fails as well as too late.
        steps(c.stepsToComplete - 1);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(player->playing());
        steps(1);
        EXPECT_EQ(heard, std::vector<std::string>{c.animation});
        EXPECT_FALSE(player->playing());
        EXPECT_FLOAT_EQ(player->time(), 0.1f);
        steps(20);
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(player->current(), c.animation);
    }
}

TEST_F(PlayerFixture, EndlessPlaysNeverCompleteAndWrap) {
    // Two ways to be endless: an explicit 0 overrides the stored single repeat of "once", while
    // "loop" has no stored repeat at all.
    for (int repeat : {0, AnimationPlayer::kStoredRepeat}) {
        player->play(repeat == 0 ? "once" : "loop", repeat);
        steps(103);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(player->playing());
        // 103 steps are 2.06 s: 20 full laps of 0.1 s and 0.06 s left over. The tolerance covers
        // the float error of so many additions.
        EXPECT_NEAR(player->time(), 0.06f, 1e-4f);
    }
}

TEST_F(PlayerFixture, ListenersHearInTheOrderTheyWereAdded) {
    player->addCompleteListener(
        [this](const std::string& name) { heard.push_back("second " + name); });
    player->play("once", 1);
    steps(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "second once"}));
}

TEST_F(PlayerFixture, StartingAPlayCancelsTheCurrentOneWithoutComplete) {
    player->play("once", 1);
    steps(3);
    player->play("twice", 1);
    steps(4);
    EXPECT_TRUE(heard.empty());
    player->play("twice", 1);  // the same again restarts from 0
    EXPECT_EQ(player->time(), 0);
    // Together with the 4 steps before the restart this makes 8, so a play that had not gone back
    // to 0 would have completed by now.
    steps(4);
    EXPECT_TRUE(heard.empty());
    steps(1);
    EXPECT_EQ(heard, std::vector<std::string>{"twice"});
}

TEST_F(PlayerFixture, ALongFrameCrossesSeveralRepeats) {
    player->play("twice");
    // 0.15 s is one lap and a half: the clock wraps to 0.05 and nothing completes, since the
    // second repeat is still due.
    steps(1, 0.15f);  // into the second repeat
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(player->time(), 0.05f, 1e-5f);
    steps(1, 0.05f);
    EXPECT_EQ(heard, std::vector<std::string>{"twice"});

    heard.clear();
    // A thousand laps last 100 s, far less than the step that follows. Listeners hear it once, not
    // once for each lap.
    player->play("twice", 1000);
    steps(1, 1e6f);  // far past every repeat: one completion, at once
    EXPECT_EQ(heard, std::vector<std::string>{"twice"});

    player->play("loop");
    steps(1, 0.37f);
    EXPECT_NEAR(player->time(), 0.07f, 1e-5f);
    EXPECT_TRUE(player->playing());
}

TEST_F(PlayerFixture, ScaledTimeAndTheNodeStateGovernTheClock) {
    player->play("once", 1);
    steps(50, 0);  // steps of no time
    EXPECT_EQ(player->time(), 0);
    player->timeScale = 0.5f;
    // At half speed a step adds 0.01 s, so the 0.1 s take 10 steps instead of 5.
    steps(9);
    EXPECT_TRUE(heard.empty());
    steps(1);
    EXPECT_EQ(heard, std::vector<std::string>{"once"});
    node->setActive(false);
    player->play("once", 1);
    steps(10);
    EXPECT_EQ(player->time(), 0);
}

TEST_F(PlayerFixture, ListenersMayStartAnotherPlayOrDestroyTheNode) {
    // This starts a new play while the old completion is still being announced. The next listener
    // must nevertheless get the name "once", not "loop".
    player->addCompleteListener([this](const std::string&) { player->play("loop"); });
    player->addCompleteListener([this](const std::string& name) {
        heard.push_back("after " + name);
        node->destroy();
    });
    player->play("once", 1);
    steps(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "after once"}));
    EXPECT_TRUE(scene.root().children().empty());
    // Node and player are gone; the scene just has to step on without them.
    steps(5);
}

TEST_F(PlayerFixture, AListenerThatDeletesThePlayerEndsTheNotification) {
    std::unique_ptr<Node> owned;
    // Detaching moves the node into `owned` and the next listener frees it, and with it the player
    // and its list of listeners. The announcement has to stop there, so the third one is never
    // reached.
    player->addCompleteListener([&](const std::string&) { owned = scene.root().detach(*node); });
    player->addCompleteListener([&](const std::string&) { owned.reset(); });
    player->addCompleteListener([&](const std::string&) { heard.push_back("too late"); });
    player->play("once", 1);
    // Called directly, not through a scene step, because the node leaves the scene and dies during
    // the call. The 0.1 s end the play at once.
    player->animate(0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"once"});
    EXPECT_EQ(owned, nullptr);
}

TEST_F(PlayerFixture, PoseFollowsThePlayAndFallsBackToTheSetup) {
    SkeletonPose pose;
    player->pose(pose);
    EXPECT_FLOAT_EQ(pose.bones[1].origin.x, 5);  // nothing played yet: setup
    player->play("once", 1);
    steps(2);
    player->pose(pose);
    // 0.04 s of 0.1 s gives 0.4. The keys replace the setup x of 5; they are not added to it.
    EXPECT_NEAR(pose.bones[1].origin.x, 0.4f, 1e-5f);
    steps(10);
    player->pose(pose);
    EXPECT_FLOAT_EQ(pose.bones[1].origin.x, 1);  // held at the last frame
}

TEST_F(PlayerFixture, PosesBetweenStepsFollowThePlayButNeverBridgeANewOne) {
    player->play("once", 1);
    steps(2);
    // The last step went from 0.02 s to 0.04 s, x from 0.2 to 0.4, so half of it is 0.3.
    EXPECT_NEAR(armX(0.5f), 0.3f, 1e-5f);
    EXPECT_NEAR(armX(0), 0.2f, 1e-5f);
    steps(3);  // the last step ends the play: its drawing eases into the final frame
    // Halfway from 0.08 s to 0.1 s.
    EXPECT_NEAR(armX(0.5f), 0.9f, 1e-5f);
    steps(1);  // held: nothing moved in this step
    EXPECT_FLOAT_EQ(armX(0), 1);

    player->play("swing");
    EXPECT_FLOAT_EQ(armX(0), 0);  // a new play: its first pose, whatever came before
    steps(1);
    // Bridged from the start of the play this would be 0. The first step shows its end pose at
    // every progress.
    EXPECT_FLOAT_EQ(armX(0), 0.2f);  // the step that began it is not bridged either
    steps(3, 0.03f);                 // 0.02 + 0.09 wraps to 0.01
    EXPECT_NEAR(armX(0), 0.8f, 1e-5f);
    // The last step ran from 0.08 s over the end to 0.01 s. Half of its 0.03 s is 0.095 s, hence
    // 0.95. The time is interpolated, not the pose: mixing 0.8 and 0.1 would give 0.45 and swing
    // the arm backwards.
    EXPECT_NEAR(armX(0.5f), 0.95f, 1e-5f);
    EXPECT_NEAR(armX(1), 0.1f, 1e-5f);
    steps(1, 0.35f);  // more than a lap in one step: only the current pose
    // 0.01 + 0.35 is 0.36 s, which wraps to 0.06 s. Even progress 0 gives this end pose.
    EXPECT_NEAR(armX(0), 0.6f, 1e-4f);
}

TEST_F(PlayerFixture, UnknownNamesAreLoggedOnceAndNothingPlays) {
    player->play("once", 1);
    // An unknown name still stops the running play and clears the current name.
    player->play("fly");
    player->play("fly");
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(player->current(), "");
    int lines = 0;
    for (auto& l : Log::recent())
        lines += l.find("animation \"fly\" of skeleton \"dummy\"") != std::string::npos;
    // Two failed plays, one line in the log.
    EXPECT_EQ(lines, 1);
    SkeletonPose pose;
    player->pose(pose);
    EXPECT_FLOAT_EQ(pose.bones[1].origin.x, 5);

    player->skeleton = "nobody";
    player->play("once");
    steps(10);
    EXPECT_TRUE(Log::contains("no skeleton \"nobody\""));
    EXPECT_FALSE(player->has("once"));
    player->pose(pose);
    // With no skeleton there is not even a setup pose to fall back to, so the pose has no bones.
    EXPECT_TRUE(pose.bones.empty());
    EXPECT_TRUE(heard.empty());
}

// A running play follows what the library holds under the player's skeleton name now.
struct LibraryChange {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    void (*change)(AnimationPlayer& player);
};

const char* kSlowSkeleton = R"({
  "name": "NAME", "bones": [{"name": "root"}],
  "animations": {"once": {"duration": 0.2, "repeat": 1}}
})";

void addSlow(const std::string& name) {
    std::string text = kSlowSkeleton, error;
    // Puts the wanted name into the text before parsing; 4 is the length of NAME. Adding under a
    // name already in the library replaces that skeleton.
    text.replace(text.find("NAME"), 4, name);
    SkeletonLibrary::add(parseSkeleton(text, error));
}

const LibraryChange kLibraryChanges[] = {
    {"ReplacedUnderTheSameName", [](AnimationPlayer&) { addSlow("dummy"); }},
    {"SkeletonNameChanged",
     [](AnimationPlayer& p) {
         addSlow("other");
         p.skeleton = "other";
     }},
};

class PlayerLibrary : public PlayerFixture, public ::testing::WithParamInterface<LibraryChange> {};

TEST_P(PlayerLibrary, ARunningPlayTakesTheNewDuration) {
    player->play("once");
    steps(2);
    GetParam().change(*player);
    // 5 steps in all reach 0.1 s, where the old duration would have completed. The new one lasts
    // 0.2 s and the clock carries on from where it was, so the end comes 5 steps later.
    steps(3);
    EXPECT_TRUE(heard.empty());
    steps(5);
    EXPECT_EQ(heard, std::vector<std::string>{"once"});
}

INSTANTIATE_TEST_SUITE_P(Anim, PlayerLibrary, ::testing::ValuesIn(kLibraryChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
