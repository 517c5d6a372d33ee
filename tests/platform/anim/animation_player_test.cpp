#include "platform/anim/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

// "once" plays once, "twice" has a stored repeat of 2, "loop" loops; each lasts 0.1 s (5 frames).
const char* kSkeleton = R"({
  "name": "dummy",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 5}],
  "animations": {
    "once": {"duration": 0.1, "repeat": 1,
             "bones": {"arm": [{"t": 0, "x": 0}, {"t": 0.1, "x": 1}]}},
    "twice": {"duration": 0.1, "repeat": 2},
    "loop": {"duration": 0.1}
  }
})";

struct PlayerFixture : ::testing::Test {
    Scene scene{"anim"};
    Node* node = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        std::string error;
        SkeletonLibrary::clear();
        SkeletonLibrary::add(parseSkeleton(kSkeleton, error));
        ASSERT_EQ(error, "");
        Log::clearRecent();
        node = &scene.root().addChild("fighter");
        player = &node->add<AnimationPlayer>();
        player->skeleton = "dummy";
        player->addCompleteListener([this](const std::string& name) { heard.push_back(name); });
    }
    void TearDown() override { SkeletonLibrary::clear(); }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) scene.frameUpdate(dt);
    }
};

TEST_F(PlayerFixture, CompletesAfterTheLastRepeatAndHoldsTheEnd) {
    const struct {
        const char* animation;
        int repeat;
        int framesToComplete;
    } cases[] = {{"once", 1, 5},
                 {"once", AnimationPlayer::kStoredRepeat, 5},
                 {"twice", AnimationPlayer::kStoredRepeat, 10},
                 {"twice", 3, 15},
                 {"loop", 2, 10}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " x" + std::to_string(c.repeat));
        heard.clear();
        player->play(c.animation, c.repeat);
        frames(c.framesToComplete - 1);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(player->playing());
        frames(1);
        EXPECT_EQ(heard, std::vector<std::string>{c.animation});
        EXPECT_FALSE(player->playing());
        EXPECT_FLOAT_EQ(player->time(), 0.1f);
        frames(20);
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(player->current(), c.animation);
    }
}

TEST_F(PlayerFixture, EndlessPlaysNeverCompleteAndWrap) {
    for (int repeat : {0, AnimationPlayer::kStoredRepeat}) {
        player->play(repeat == 0 ? "once" : "loop", repeat);
        frames(103);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(player->playing());
        EXPECT_NEAR(player->time(), 0.06f, 1e-4f);
    }
}

TEST_F(PlayerFixture, ListenersHearInTheOrderTheyWereAdded) {
    player->addCompleteListener(
        [this](const std::string& name) { heard.push_back("second " + name); });
    player->play("once", 1);
    frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "second once"}));
}

TEST_F(PlayerFixture, StartingAPlayCancelsTheCurrentOneWithoutComplete) {
    player->play("once", 1);
    frames(3);
    player->play("twice", 1);
    frames(4);
    EXPECT_TRUE(heard.empty());
    player->play("twice", 1);  // the same again restarts from 0
    EXPECT_EQ(player->time(), 0);
    frames(4);
    EXPECT_TRUE(heard.empty());
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"twice"});
}

TEST_F(PlayerFixture, ALongFrameCrossesSeveralRepeats) {
    player->play("twice");
    frames(1, 0.15f);  // into the second repeat
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(player->time(), 0.05f, 1e-5f);
    frames(1, 0.05f);
    EXPECT_EQ(heard, std::vector<std::string>{"twice"});

    heard.clear();
    player->play("twice", 1000);
    frames(1, 1e6f);  // far past every repeat: one completion, at once
    EXPECT_EQ(heard, std::vector<std::string>{"twice"});

    player->play("loop");
    frames(1, 0.37f);
    EXPECT_NEAR(player->time(), 0.07f, 1e-5f);
    EXPECT_TRUE(player->playing());
}

TEST_F(PlayerFixture, ScaledTimeAndTheNodeStateGovernTheClock) {
    player->play("once", 1);
    frames(50, 0);  // time scale 0: the scene hands out no time
    EXPECT_EQ(player->time(), 0);
    player->timeScale = 0.5f;
    frames(9);
    EXPECT_TRUE(heard.empty());
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"once"});
    node->setActive(false);
    player->play("once", 1);
    frames(10);
    EXPECT_EQ(player->time(), 0);
}

TEST_F(PlayerFixture, ListenersMayStartAnotherPlayOrDestroyTheNode) {
    player->addCompleteListener([this](const std::string&) { player->play("loop"); });
    player->addCompleteListener([this](const std::string& name) {
        heard.push_back("after " + name);
        node->destroy();
    });
    player->play("once", 1);
    frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "after once"}));
    EXPECT_TRUE(scene.root().children().empty());
    frames(5);
}

TEST_F(PlayerFixture, AListenerThatDeletesThePlayerEndsTheNotification) {
    std::unique_ptr<Node> owned;
    player->addCompleteListener([&](const std::string&) { owned = scene.root().detach(*node); });
    player->addCompleteListener([&](const std::string&) { owned.reset(); });
    player->addCompleteListener([&](const std::string&) { heard.push_back("too late"); });
    player->play("once", 1);
    player->frameUpdate(0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"once"});
    EXPECT_EQ(owned, nullptr);
}

TEST_F(PlayerFixture, PoseFollowsThePlayAndFallsBackToTheSetup) {
    SkeletonPose pose;
    player->pose(pose);
    EXPECT_FLOAT_EQ(pose.bones[1].origin.x, 5);  // nothing played yet: setup
    player->play("once", 1);
    frames(2);
    player->pose(pose);
    EXPECT_NEAR(pose.bones[1].origin.x, 0.4f, 1e-5f);
    frames(10);
    player->pose(pose);
    EXPECT_FLOAT_EQ(pose.bones[1].origin.x, 1);  // held at the last frame
}

TEST_F(PlayerFixture, UnknownNamesAreLoggedOnceAndNothingPlays) {
    player->play("once", 1);
    player->play("fly");
    player->play("fly");
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(player->current(), "");
    int lines = 0;
    for (auto& l : Log::recent())
        lines += l.find("animation \"fly\" of skeleton \"dummy\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
    SkeletonPose pose;
    player->pose(pose);
    EXPECT_FLOAT_EQ(pose.bones[1].origin.x, 5);

    player->skeleton = "nobody";
    player->play("once");
    frames(10);
    EXPECT_TRUE(Log::contains("no skeleton \"nobody\""));
    EXPECT_FALSE(player->has("once"));
    player->pose(pose);
    EXPECT_TRUE(pose.bones.empty());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
