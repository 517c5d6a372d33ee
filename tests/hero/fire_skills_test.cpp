/*
 * Exercises the hero's fire skills against real enemies in the battle scene: the bullets he
 * shoots, the orbs of the fire wall that circle him, and the explosions. Tests set the skill level
 * or mastery in the session, trigger the skill through the scene's fire part or the fire wall's
 * own layer, and run fixed steps so that physics reports the contacts. Results are read as health
 * lost by the enemies, as nodes still alive, and as the direction in which a struck body moves.
 * Since health lost equals the number of blows only at an attack of 1, the fixture's default, a
 * test that raises the attack states its expected damage accordingly.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/actors.h"
#include "enemies/enemy.h"
#include "hero/actor_fixture.h"
#include "hero/bullet.h"
#include "hero/fire_wall.h"
#include "hero/role.h"
#include "platform/anim/skeleton.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"

namespace qb::testing {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

struct FireSkills : ActorFixture {
    // An enemy standing as scenery, past its first enable, with health to spare.
    Enemy& foe(Vec3 at, const char* path = "Pre/enemy0") {
        // This runs a step of the whole scene, so anything already in flight moves on too. Enemies
        // are therefore placed before the bullet or explosion that is meant to hit them.
        Enemy& e = *spawn(path, at).get<Enemy>();
        step();
        // Set after that step, so that what the enemy does on being enabled cannot replace these
        // values.
        e.enemy_hp = e.enemy_max_hp = 100;
        return e;
    }
    std::vector<Node*> tagged(const std::string& tag) const {
        std::vector<Node*> out;
        for (auto& c : layer->children())
            if (c->tag == tag && !c->destroyed()) out.push_back(c.get());
        return out;
    }
    FireLayer& wall(Node& role) { return *role.get<Role>()->fire_layer.get<FireLayer>(); }
    // The health lost, not a count of blows: two explosions of 2 each read as 4.
    static float hits(const Enemy& e) { return e.enemy_max_hp - e.enemy_hp; }
};

TEST_F(FireSkills, OnlyTypeZeroShootsABullet) {
    hero();
    // The types that fire nothing come first, so the single bullet found afterwards can only come
    // from type 0.
    for (int type : {1, -1, 2}) game().parts().fire.addBullet(type);
    EXPECT_TRUE(tagged("bullet").empty());
    game().parts().fire.addBullet(0);
    ASSERT_EQ(tagged("bullet").size(), 1u);
    EXPECT_EQ(tagged("bullet")[0]->get<Bullet>()->delay_bullet, 0.5f);
}

TEST_F(FireSkills, ABulletFliesOffInAStraightLineForHalfASecond) {
    hero({0, 0, -1});
    game().parts().fire.addBullet(0);
    // Held as a NodeRef because the bullet is gone by the last check.
    const engine::NodeRef bullet = tagged("bullet")[0]->ref();
    EXPECT_EQ(bullet->position, (Vec3{0, 0, -1.1f})) << "just in front of the hero";
    step(20);
    ASSERT_TRUE(bullet.alive()) << "alive at 0.4 s";
    EXPECT_GT((Vec2{bullet->position.x, bullet->position.y}.length()), 1) << "and well away";
    step(10);
    EXPECT_FALSE(bullet) << "gone by 0.6 s";
}

TEST_F(FireSkills, ABulletIsSpentOnItsFirstHitUnlessMastered) {
    const struct {
        int mastery;
        bool flies_on;
    } cases[] = {{0, false}, {1, true}};
    Node& role = hero({0, 0, -1});
    for (auto c : cases) {
        SCOPED_TRACE(c.mastery);
        // Entry 0 of the masteries belongs to the bullet and entry 1, used further down, to the
        // fire wall.
        session.profile.skill_advance_lv[0] = c.mastery;
        Enemy& e = foe(role.position);
        game().parts().fire.addBullet(0);
        const engine::NodeRef bullet = tagged("bullet")[0]->ref();
        step(2);
        // The bullet starts on top of the enemy, so two steps are enough for the blow, and one
        // blow at an attack of 1 costs 1 health.
        EXPECT_EQ(hits(e), 1) << "struck straight up at the hero's attack";
        EXPECT_EQ(bullet.alive(), c.flies_on);
        // Enemy and bullet are cleared away but the hero is kept, since the next case uses him
        // again.
        for (auto& child : layer->children())
            if (child.get() != &role) child->destroy();
        step();
    }
}

TEST_F(FireSkills, AVolleyLeavesTheHeroWithoutItsBulletsMeetingEachOther) {
    Node& role = hero({0, 0, -1});
    foe(role.position + Vec3{0.1f, 0, 0});
    session.profile.skill_advance_lv[0] = 1;  // mastered: they fly on through the fighter
    for (int i = 0; i < 12; ++i) game().parts().fire.addBullet(0);
    // One step lets the physics world pair up the new fixtures; before it there are no contacts to
    // look at.
    step();
    std::set<const b2Fixture*> bullets;
    for (Node* b : tagged("bullet")) bullets.insert(b->get<engine::TriggerArea>()->fixture());
    ASSERT_EQ(bullets.size(), 12u);
    int amongThemselves = 0;
    std::set<const b2Fixture*> touching;
    const b2World& world = engine::PhysicsWorld::of(*engine::SceneManager::current()).world();
    // Box2D lists a contact as soon as two bounding boxes overlap, touching or not. Finding no
    // pair of bullets here means that such pairs are filtered out beforehand, which also spares
    // the cost of 12 * 11 / 2 = 66 contacts in a volley.
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        const bool a = bullets.count(c->GetFixtureA()), b = bullets.count(c->GetFixtureB());
        amongThemselves += a && b;
        // Only contacts between a bullet and something else count here, and they must really
        // touch. The set holds each bullet once, even if it touches several others.
        if (a != b && c->IsTouching()) touching.insert(a ? c->GetFixtureA() : c->GetFixtureB());
    }
    EXPECT_EQ(amongThemselves, 0);
    EXPECT_EQ(touching.size(), 12u) << "each one still meets the hero and the fighter";
}

TEST_F(FireSkills, TheWallShowsAsManyOrbsAsItsLevel) {
    Node& role = hero();
    step();
    FireLayer& fire = wall(role);
    // The levels go down as well as up, so orbs must be hidden again and not only shown. At level
    // 2 the first two are on and the third is off.
    for (int level : {0, 3, 1, 2, 0}) {
        session.skills[SkillId::FireWall] = level;
        fire.refrushFireWall();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(fire.efx_fire[i]->activeSelf(), i < level) << level;
    }
    // Raised to full again, as the loop ends at level 0 and the new run would otherwise have
    // nothing to clear.
    session.skills[SkillId::FireWall] = 3;
    fire.refrushFireWall();
    game().initRole(0);
    for (Node* orb : fire.efx_fire) EXPECT_FALSE(orb->activeSelf()) << "a new run has no fire wall";
}

TEST_F(FireSkills, TheOrbsSizeFollowsTheMasteryWhenTheHolderIsFirstEnabled) {
    const struct {
        int mastery;
        float scale;
    } cases[] = {{0, 0.6f}, {1, 1.2f}};
    for (auto c : cases) {
        session.profile.skill_advance_lv[1] = c.mastery;
        Node& role = spawn("Pre/role", {0, 0, -1});  // a fresh one: its holder not yet enabled
        step();
        // The mastery is switched after the holder's first enable. The size must stay as it was,
        // which shows that it is read once and not on every step.
        session.profile.skill_advance_lv[1] = 1 - c.mastery;
        step();
        for (Node* orb : wall(role).efx_fire)
            EXPECT_EQ(orb->scale, (Vec3{c.scale, c.scale, 1})) << c.mastery;
        role.destroy();
        step();
    }
}

TEST_F(FireSkills, TheOrbsCircleThreeDegreesAStepAndStayUpright) {
    session.skills[SkillId::FireWall] = 3;
    Node& role = hero();
    step();
    const Node& holder = wall(role).node();
    for (int n = 1; n <= 130; ++n) {
        step();
        // One step has already run before the loop, so after pass n the angle is that of n + 1
        // steps: 6 degrees at n = 1 and 393 at n = 130. It runs on past a full turn without
        // wrapping back to 0.
        const float angle = 3.0f * static_cast<float>(n + 1);
        ASSERT_NEAR(session.run.game_fire_angle, angle, 1e-3) << n;
        ASSERT_NEAR(holder.rotation, angle, 1e-3) << n;
        for (Node* orb : wall(role).efx_fire) {
            // The remainder maps whole turns to zero, so 360 and -360 both count as upright.
            const float world = std::remainder(orb->worldRotation(), 360.0f);
            ASSERT_NEAR(world, 0, 1e-2) << "the art keeps its orientation, step " << n;
        }
    }
}

TEST_F(FireSkills, AnOrbStrikesAgainOnEachNewEntry) {
    session.profile.skill_advance_lv[1] = 0;
    session.skills[SkillId::FireWall] = 1;
    hero({0, 0, -1});
    // On the orbit, left of the hero's centre: the orb passes once a turn of 120 steps.
    Enemy& e = foe({-0.8f, 0.1f, -1});
    // 120 steps of 3 degrees make one full turn, so with a single orb at an attack of 1 the health
    // lost equals the number of turns.
    for (int turn = 1; turn <= 3; ++turn) {
        step(120);
        EXPECT_EQ(hits(e), turn) << "struck once per pass";
    }
}

TEST_F(FireSkills, AnExplosionLivesForOnePlayOfItsAnimation) {
    const engine::SkeletonData* skeleton = engine::SkeletonLibrary::get("bomb_efx");
    ASSERT_NE(skeleton, nullptr);
    const float seconds = skeleton->animations.at("bomb_efx").duration;
    // Rounded and not cut off, because a quotient a hair under a whole number would otherwise lose
    // a step and move both checks.
    const int steps = static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime));
    game().parts().fire.addbomb({0.5f, 1, -2});
    ASSERT_EQ(tagged("bomb").size(), 1u);
    const engine::NodeRef bomb = tagged("bomb")[0]->ref();
    EXPECT_EQ(bomb->position, (Vec3{0.5f, 1, -2}));
    step(steps - 1);
    EXPECT_TRUE(bomb.alive()) << "one step short of " << seconds << " s";
    step();
    EXPECT_FALSE(bomb) << "gone after " << seconds << " s";
}

TEST_F(FireSkills, AnExplosionStrikesEveryOverlappingEnemyForHalfTheAttack) {
    // Half of 5 is dealt as 2, so an odd attack shows that the half is rounded down.
    session.profile.role_gong_atk = 5;
    Enemy& left = foe({-0.3f, 0, -1});
    Enemy& right = foe({0.3f, 0, -1});
    Enemy& far = foe({3, 0, -1});
    game().parts().fire.addbomb({0, 0, -1});
    step();
    EXPECT_EQ(hits(left), 2);
    EXPECT_EQ(hits(right), 2);
    EXPECT_EQ(hits(far), 0);
    // Only the left enemy is released from its hit guard. It takes another 2 from the same
    // explosion, while the right one stays at 2.
    left.be_hiting = false;  // the hit guard alone keeps it from striking every step
    step();
    EXPECT_EQ(hits(left), 4) << "struck again on the next step";
    EXPECT_EQ(hits(right), 2) << "still reeling";
}

// The angles are degrees from straight up, positive to the left, so each enemy must move off on
// the side where it stands.
TEST_F(FireSkills, AnExplosionPushesAwayFromItsCentre) {
    const struct {
        const char* where;
        Vec3 offset;
        float angle;
    } cases[] = {
        {"left", {-0.4f, 0, 0}, 90}, {"right", {0.4f, 0, 0}, -90}, {"above", {0, 0.4f, 0}, 0}};
    const Vec3 centre{0, 0, -1};
    for (auto c : cases) {
        SCOPED_TRACE(c.where);
        Node& enemy = foe(centre + c.offset).node();
        game().parts().fire.addbomb(centre);
        step(2);  // the blow lands in the first step, its push moves the body in the next
        expectMovingAlong(enemy, c.angle);
        // The explosion has to go along with the enemy, or it could strike the one placed for the
        // next case.
        for (auto& child : layer->children())
            if (child.get() != &game().sp_role()) child->destroy();
        step();
    }
}

}  // namespace
}  // namespace qb::testing
