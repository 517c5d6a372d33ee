/*
 * Drives the hero through the joystick and direct calls, one fixed step at a time, and reads back
 * its flags, position, effects and health. Holding the stick still builds up a charge, letting go
 * turns a full one into a wave, and dragging moves the hero. Hits arrive through beAttack() and
 * are refused during the stun or behind the shield. Health and the charge live in the session, the
 * shield flag in the controller, so tests set or read them there. A step lasts 0.02 s, which is
 * how the step counts here turn into seconds.
 */
#include "hero/role.h"

#include <gtest/gtest.h>

#include "hero/actor_fixture.h"
#include "hero/role_fields.h"
#include "platform/anim/animation_player.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"

namespace qb::testing {
namespace {

using engine::Node;
using engine::Vec3;

struct RoleTest : ActorFixture {
    Node* role_node = nullptr;
    Role* role = nullptr;

    // The base SetUp goes first because hero() needs the scene it prepares. The closing step lets
    // the hero finish its creation before a test touches it.
    void SetUp() override {
        ActorFixture::SetUp();
        role_node = &hero({0, 0, -5});
        role = role_node->get<Role>();
        step();  // creation
    }

    // Counts the waves in the layer now, not those ever released; one that has ended no longer
    // shows up.
    int waves() const { return countNamed(*layer, "gong"); }

    // Pressed but not dragged: a direction of zero charges without moving the hero.
    void hold(int steps) {
        stick->setDirect(true, 0, 0);
        step(steps);
    }
    void release(int steps = 1) {
        stick->setDirect(false, 0, 0);
        step(steps);
    }
};

TEST_F(RoleTest, AFullChargeReleasesExactlyOneWave) {
    hold(60);
    EXPECT_EQ(waves(), 0) << "charging strikes nothing";
    release();
    EXPECT_EQ(waves(), 1);
    EXPECT_TRUE(role->atk_ing);
    EXPECT_TRUE(engine::Log::contains("1111"));
    EXPECT_TRUE(engine::Log::contains("2222"));
    release(3);
    EXPECT_EQ(waves(), 1) << "one release, one wave";
}

TEST_F(RoleTest, AReleaseOneStepShortDropsTheCharge) {
    // The charge is full at 60 steps, 1.2 s, so 59 is the last count that must fail.
    hold(59);
    release();
    EXPECT_EQ(waves(), 0);
    EXPECT_EQ(session.run.press_power_num, 0);
    EXPECT_FALSE(role->atk_ing);
}

TEST_F(RoleTest, TheJoystickIsIgnoredWhileTheAttackPlays) {
    hold(60);
    release();
    ASSERT_TRUE(role->atk_ing);
    const Vec3 before = role_node->position;
    stick->setDirect(true, 1, 0);  // held and dragged right
    step(5);
    EXPECT_EQ(role_node->position.x, before.x) << "no movement";
    EXPECT_EQ(session.run.press_power_num, 0) << "no charge";
    EXPECT_EQ(waves(), 1);
    // Let go first, or the held stick would move the hero again as soon as the attack ends.
    stick->setDirect(false, 0, 0);
    step(40);  // the attack ends on its own
    EXPECT_FALSE(role->atk_ing);
    EXPECT_EQ(role->act_index, 10);
}

TEST_F(RoleTest, DraggingMovesAtThreeUnitsASecondAndTurns) {
    stick->setDirect(true, -1, 0);
    step(25);
    // 25 steps are 0.5 s, and at 3 units a second that is 1.5 units. The tolerance of 0.07 leaves
    // room for one step's travel, 0.06.
    EXPECT_NEAR(role_node->position.x, -1.5, 0.07);
    EXPECT_TRUE(role->sp_efx.mirrored);
    const Vec3 aura = role->efx_nei.node().worldPosition();
    // The aura sits 0.1 to the side the hero faces and 0.25 up, so turning right below must flip
    // the sign of the x offset.
    EXPECT_NEAR(aura.x, role_node->position.x - 0.1f, 1e-4);
    EXPECT_NEAR(aura.y, role_node->position.y + 0.25f, 1e-4);
    stick->setDirect(true, 0.5f, 0);
    step();
    EXPECT_FALSE(role->sp_efx.mirrored);
    EXPECT_NEAR(role->efx_nei.node().worldPosition().x, role_node->position.x + 0.1f, 1e-4);
}

TEST_F(RoleTest, AHitCostsAHeartThenStunsForHalfASecond) {
    // Angles run as in blowAngle(): 90 pushes to the left, hence the negative x velocity.
    role->beAttack(90);
    EXPECT_EQ(session.profile.role_hp, 2);
    EXPECT_NE(role_node->child("hit_efx"), nullptr);
    EXPECT_EQ(role_node->child("hit_efx")->position, (Vec3{0, 0.5f, -1}));
    step(2);
    EXPECT_LT(role->rigid_body.velocity().x, 0) << "pushed to the left";
    const Vec3 pushed = role_node->position;

    step(20);  // 0.44 s into the stun
    role->beAttack(0);
    EXPECT_EQ(session.profile.role_hp, 2) << "ignored while stunned";
    // 32 steps have now passed since the hit, 0.64 s, which is beyond the half second of stun.
    step(10);
    EXPECT_FALSE(role->be_hiting);
    role->beAttack(0);
    EXPECT_EQ(session.profile.role_hp, 1);
    EXPECT_NE(pushed, role_node->position);
}

TEST_F(RoleTest, TheShieldIgnoresHitsAndShowsWhileUp) {
    game().visit.role_wudi_state = true;
    // The effect follows the flag at a step, not at the assignment.
    step();
    EXPECT_TRUE(role->efx_wudi.activeSelf());
    role->beAttack(0);
    step(2);
    EXPECT_EQ(session.profile.role_hp, 3);
    EXPECT_FALSE(role->be_hiting);
    EXPECT_EQ(role_node->child("hit_efx"), nullptr);
    EXPECT_EQ(role->rigid_body.velocity().length(), 0);
    game().visit.role_wudi_state = false;
    step();
    EXPECT_FALSE(role->efx_wudi.activeSelf());
}

TEST_F(RoleTest, HealingShowsItsEffectUntilItEnds) {
    session.profile.role_hp = 1;
    role->addRoleHp();
    EXPECT_EQ(session.profile.role_hp, 2);
    EXPECT_TRUE(role->efx_add_hp.node().activeSelf());
    // 60 steps, 1.2 s, are enough for the effect to play out and switch its node off.
    step(60);
    EXPECT_FALSE(role->efx_add_hp.node().activeSelf());
}

TEST_F(RoleTest, TheLiveHerosFieldsArePrintableAndSettable) {
    registerRoleFields();
    EXPECT_EQ(engine::Fields::get("Role.atk_ing"), "false");
    // Values travel as text: "0.25" reaches the field as the float 0.25, while "many" cannot
    // become the number act_index holds.
    EXPECT_EQ(engine::Fields::set("Role.hiting_time", "0.25"), "");
    EXPECT_EQ(role->hiting_time, 0.25f);
    EXPECT_NE(engine::Fields::set("Role.act_index", "many"), "");
    Game::instance = {};  // no controller: the field looks for a hero in the scene
    role_node->destroy();
    step();
    EXPECT_EQ(engine::Fields::get("Role.in_dead"), "none");
    EXPECT_NE(engine::Fields::set("Role.in_dead", "true"), "");
}

}  // namespace
}  // namespace qb::testing
