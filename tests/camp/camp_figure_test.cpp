/*
 * Checks which animation and pose the figure on the main_play node takes around a run. The fixture
 * sets two profile flags, loads the battle scene and lets one frame pass, so each test begins in
 * the camp. The first test drives the controller and reads only the name of the current animation.
 * The second evaluates the skeleton's data directly at chosen times and measures bones, so its
 * result does not depend on how far playback has got.
 */
#include <algorithm>
#include <cmath>

#include "battle/story1_fixture.h"
#include "platform/anim/animation_player.h"
#include "platform/anim/skeleton.h"

namespace qb::test {
namespace {

using engine::AnimationPlayer;
using engine::SkeletonPose;

struct CampFigure : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        session.profile.first_info = 1;
        session.profile.first_game = 1;
        load();
        frames(1);
    }
    AnimationPlayer& figure() { return component<AnimationPlayer>("main_play"); }
    // Goes through the controller's own handlers in order: start, close the talk, end. The 30
    // frames after makeEnd() let the return to the camp play on before anything is measured.
    void playARunToItsEnd() {
        game->btnStart();
        frames(30);
        game->parts().levels.btnTalkClose();
        frames(10);
        game->makeEnd();
        frames(30);
    }
    // The index is used unchecked, so the name must be a bone of this skeleton. The reference
    // points into `pose`, which has to outlive it.
    const SkeletonPose::Bone& bone(const SkeletonPose& pose, const char* name) {
        return pose.bones[static_cast<std::size_t>(figure().data()->boneIndex(name))];
    }
};

TEST_F(CampFigure, MeditatesInTheCampAndRisesWhenARunStarts) {
    EXPECT_EQ(figure().skeleton, "hero_camp");
    ASSERT_NE(figure().data(), nullptr) << "the camp figure's skeleton is loaded";
    EXPECT_EQ(figure().current(), "dz");

    game->btnStart();
    EXPECT_EQ(figure().current(), "zhl");

    frames(30);
    game->parts().levels.btnTalkClose();
    game->makeEnd();
    EXPECT_EQ(figure().current(), "dz");
    frames(500);  // several breaths later it still sits
    EXPECT_EQ(figure().current(), "dz");
    EXPECT_TRUE(figure().playing());
}

// The fault this guards against: the camp figure lying down, as the battle hero's fallen pose.
TEST_F(CampFigure, SitsUprightAfterARunAndBreathesInASeamlessLoop) {
    playARunToItsEnd();
    SkeletonPose standing;
    // The first instant of the rising animation serves as the yardstick for "seated", so the hip
    // test compares two poses rather than relying on an absolute height.
    engine::evaluatePose(*figure().data(), &figure().data()->animations.at("zhl"), 0, standing);

    const engine::AnimationData& dz = figure().data()->animations.at("dz");
    float lowest = 1e9f, highest = -1e9f;
    // Takes 21 samples with both ends included: i = 5 is a quarter of the way through, i = 20 the
    // last instant.
    for (int i = 0; i <= 20; ++i) {
        SkeletonPose pose;
        engine::evaluatePose(*figure().data(), &dz, dz.duration * static_cast<float>(i) / 20, pose);
        const auto& hips = bone(pose, "hips");
        const auto& head = bone(pose, "head");
        EXPECT_GT(head.origin.y - hips.origin.y, 0.25f) << "head well above the hips";
        EXPECT_LT(std::abs(head.origin.x - hips.origin.x), 0.08f) << "the back is straight";
        EXPECT_LT(hips.origin.y, bone(standing, "hips").origin.y - 0.25f) << "seated, not standing";
        lowest = std::min(lowest, hips.origin.y);
        highest = std::max(highest, hips.origin.y);
    }
    EXPECT_GT(highest - lowest, 0.002f) << "the breath shows";
    EXPECT_LT(highest - lowest, 0.02f) << "and stays gentle";

    SkeletonPose first, last;
    engine::evaluatePose(*figure().data(), &dz, 0, first);
    engine::evaluatePose(*figure().data(), &dz, dz.duration, last);
    // Both poses come from the same skeleton, so one bone count serves for both.
    for (std::size_t b = 0; b < first.bones.size(); ++b) {
        EXPECT_NEAR(first.bones[b].origin.x, last.bones[b].origin.x, 1e-5f);
        EXPECT_NEAR(first.bones[b].origin.y, last.bones[b].origin.y, 1e-5f);
    }
}

}  // namespace
}  // namespace qb::test
