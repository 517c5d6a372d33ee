/*
 * Checks evaluatePose, which turns a skeleton, an optional animation and a time into a pose. The
 * tests build a parent bone and a child bone, evaluate them and compare the child's final
 * transform, or the alpha of the parts, with values worked out by hand. With a null animation the
 * pose comes from the setup values alone.
 */
#include <gtest/gtest.h>

#include "platform/anim/skeleton.h"

using namespace engine;

namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

SkeletonData twoBones(BonePose parent, BonePose child) {
    SkeletonData d;
    d.name = "two";
    // The child names its parent by index 0, so the parent has to stay first; -1 marks a bone
    // without a parent.
    d.bones = {{"parent", -1, parent}, {"child", 0, child}};
    return d;
}

TEST(Pose, TwoKeyBoneIsLinearBetweenKeysAndHeldOutside) {
    SkeletonData d = twoBones({}, {{0, 7}, 0, {1, 1}});
    AnimationData a;
    a.duration = 1;
    // The keys are 0.5 s apart, so time 0.625 lies 0.75 of the way: x = 1 + 0.75 * 2 = 2.5 and
    // rotation = 10 + 0.75 * 20 = 25.
    a.bones[1] = {{0.25f, {{1, 7}, 10, {1, 1}}}, {0.75f, {{3, 7}, 30, {2, 1}}}};
    const struct {
        float time;
        float x, rotation, sx;
    } cases[] = {{0, 1, 10, 1},
                 {0.25f, 1, 10, 1},
                 {0.5f, 2, 20, 1.5f},
                 {0.625f, 2.5f, 25, 1.75f},
                 {1, 3, 30, 2}};
    SkeletonPose pose;
    for (auto& c : cases) {
        SCOPED_TRACE(c.time);
        evaluatePose(d, &a, c.time, pose);
        EXPECT_NEAR(pose.bones[1].origin.x, c.x, 1e-5f);
        EXPECT_FLOAT_EQ(pose.bones[1].origin.y, 7);
        EXPECT_NEAR(pose.bones[1].rotation, c.rotation, 1e-4f);
        EXPECT_NEAR(pose.bones[1].scale.x, c.sx, 1e-5f);
    }
}

TEST(Pose, ChildrenComposeOntoTheirParent) {
    // Parent at (1, 2), turned a quarter left and doubled; child one unit along the parent's x.
    SkeletonData d = twoBones({{1, 2}, 90, {2, 2}}, {{1, 0}, 0, {1, 1}});
    SkeletonPose pose;
    evaluatePose(d, nullptr, 0, pose);
    // The child's (1, 0) is doubled to (2, 0), turned to (0, 2), then moved by (1, 2).
    expectNear(pose.bones[1].origin, {1, 4});
    EXPECT_FLOAT_EQ(pose.bones[1].rotation, 90);
    EXPECT_EQ(pose.bones[1].scale, (Vec2{2, 2}));
    expectNear(pose.bones[1].apply({1, 0}), {1, 6});
    expectNear(pose.bones[1].apply({0, 1}), {-1, 4});
}

TEST(Pose, ApplyIsExactUnderAnUnevenlyScaledParent) {
    // A rotated child under a parent stretched along x: points go through both transforms.
    const BonePose parent{{0.5f, -1}, 0, {2, 1}};
    const BonePose child{{1, 1}, 90, {1, 1}};
    SkeletonData d = twoBones(parent, child);
    SkeletonPose pose;
    evaluatePose(d, nullptr, 0, pose);
    // Child space (1, 0) -> parent space (1, 1) + (0, 1) = (1, 2) -> (0.5 + 2, -1 + 2).
    expectNear(pose.bones[1].apply({1, 0}), {2.5f, 1});
    // Child space (0, 1) -> parent space (1, 1) + (-1, 0) = (0, 1) -> (0.5, 0).
    expectNear(pose.bones[1].apply({0, 1}), {0.5f, 0});
}

TEST(Pose, PartAlphaComesFromKeysOrTheSetup) {
    SkeletonData d = twoBones({}, {});
    d.parts.resize(2);
    d.parts[1].alpha = 0.4f;
    AnimationData a;
    a.parts[0] = {{0, 1}, {0.5f, 0}};
    SkeletonPose pose;
    evaluatePose(d, &a, 0.25f, pose);
    EXPECT_FLOAT_EQ(pose.partAlpha[0], 0.5f);
    EXPECT_FLOAT_EQ(pose.partAlpha[1], 0.4f);
    // The same pose object is used again, so the 0.5 left by the animated call has to be
    // overwritten.
    evaluatePose(d, nullptr, 0.25f, pose);
    EXPECT_FLOAT_EQ(pose.partAlpha[0], 1);
}

}  // namespace
