/*
 * Checks what a blow, a heal or a death shows on the screen: the numbers, the hit sparks and
 * clouds, and the short hold of the picture. Each test asks the scene's feedback part for an
 * effect, finds the resulting node by its clone name on the actor layer or under the actor it
 * belongs to, and then runs steps of 0.02 s to follow its movement and its end. Several tests also
 * guard the line between drawing and game state: sizes and fanning must leave node scale and
 * position alone, and a heal must not change the battle's digest.
 */
#include "feedback/feedback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/state_digest.h"
#include "enemies/enemy.h"
#include "hero/actor_fixture.h"
#include "platform/core/hit_stop.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

namespace qb::testing {
namespace {

using engine::Node;
using engine::Vec3;

// Numbers and effects are looked up on the actor layer, which also holds the hero.
struct FeedbackTest : ActorFixture {
    // The one floating number or effect in the layer, or null.
    Node* only(const std::string& name) {
        Node* found = nullptr;
        for (auto& c : layer->children())
            if (c->name() == name && !c->destroyed()) {
                // A second live match fails the test without stopping the search, so a number left
                // over from an earlier case is noticed.
                EXPECT_EQ(found, nullptr) << "two " << name;
                found = c.get();
            }
        return found;
    }
};

struct NumberCase {
    int kind;
    int value;
    const char* clone;
    const char* text;
};

// Kind 2 shows its own sign in place of the value, so the 99 does not appear in its text.
TEST_F(FeedbackTest, EachKindShowsItsTemplateAndTextAboveTheHit) {
    const NumberCase cases[] = {
        {0, 12, "up_txt", "-12"},
        {1, 24, "up_txt_b", "-24"},
        {2, 99, "up_txt_sk", "-殺"},
        {3, 1, "up_txt_burn", "-1"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.kind);
        game().parts().feedback.addNum(c.value, {1.5f, -2, -7}, c.kind);
        Node* number = only(c.clone);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->get<engine::WorldText>()->text, c.text);
        // The number stands one unit above the hit, from -2 to -1, and at depth -30 whatever depth
        // the hit had.
        EXPECT_EQ(number->position, (Vec3{1.5f, -1, -30}));
        number->destroy();
        step();
    }
}

TEST_F(FeedbackTest, AHeavierBlowIsDrawnLargerWhileItsNodeKeepsTheTemplatesScale) {
    float smaller = 0;
    // The values rise, and each must be drawn strictly larger than the one before, so the growth
    // may not flatten out anywhere up to 9600.
    for (int value : {1, 12, 480, 9600}) {
        SCOPED_TRACE(value);
        game().parts().feedback.addNum(value, {0, 0, 0}, 0);
        Node* number = only("up_txt");
        ASSERT_NE(number, nullptr);
        const float size = number->get<engine::WorldText>()->fontSize;
        EXPECT_GT(size, smaller);
        EXPECT_EQ(number->scale, (Vec3{1, 1, 1})) << "the scale is what the replays check";
        smaller = size;
        number->destroy();
        step();
    }
}

TEST_F(FeedbackTest, CriticalsAndKillsHoldThePictureAndPlainBlowsDoNot) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool holds;
    };
    const Case cases[] = {
        {"a plain blow", [this] { game().parts().feedback.addNum(9, {}, 0); }, false},
        {"a burn", [this] { game().parts().feedback.addNum(2, {}, 3); }, false},
        {"a critical", [this] { game().parts().feedback.addNum(9, {}, 1); }, true},
        {"an instant kill", [this] { game().parts().feedback.addNum(0, {}, 2); }, true},
        {"a fall", [] { Feedback::killStop(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hold is shared by the whole process, so without the reset a plain blow would be
        // judged by the hold of an earlier case.
        engine::HitStop::reset();
        c.act();
        EXPECT_EQ(engine::HitStop::holding(), c.holds);
    }
    Feedback::killStop(false);
    // Of the one second offered, absorb hands back what the hold does not take, so the difference
    // is the length of the hold.
    const double fall = 1 - engine::HitStop::absorb(1);
    Feedback::killStop(true);
    EXPECT_GT(1 - engine::HitStop::absorb(1), fall) << "a master's fall holds longer";
}

TEST_F(FeedbackTest, AHealRisesGreenFromTheHeroAndLeavesTheStateDigestAlone) {
    // The digest is taken before the heal and compared straight after it with no step between, so
    // the heal is the only thing that could change it.
    const std::uint64_t before = battleStateDigest(session);
    game().parts().feedback.addHeal(game().sp_role(), 1);
    EXPECT_EQ(battleStateDigest(session), before) << "the hero's own child, not a new actor";
    Node* heal = game().sp_role().child("up_txt_heal");
    ASSERT_NE(heal, nullptr);
    const auto& text = *heal->get<engine::WorldText>();
    EXPECT_EQ(text.text, "+1");
    // Green only has to outweigh red and blue, which leaves the exact shade free to change.
    EXPECT_GT(text.color.g, text.color.r);
    EXPECT_GT(text.color.g, text.color.b);
}

TEST_F(FeedbackTest, UnknownKindsShowNothing) {
    for (int kind : {4, -1}) {
        game().parts().feedback.addNum(5, {0, 0, 0}, kind);
        EXPECT_EQ(spawnedCount(), 0) << kind;
    }
}

// Three numbers share one spot and a fourth stands three units away. The fan may show only in
// drawOffset, since the position belongs to the rules.
TEST_F(FeedbackTest, NumbersShownTogetherAtOneSpotAreDrawnFannedOutWhereTheyStand) {
    for (int i = 0; i < 3; ++i) game().parts().feedback.addNum(7, {0, 0, 0}, 0);
    game().parts().feedback.addNum(7, {3, 0, 0}, 0);
    std::vector<engine::Vec2> drawn;
    for (auto& c : layer->children()) {
        // The hero is a child of the same layer but carries no number.
        if (c.get() == &game().sp_role()) continue;
        EXPECT_EQ(c->position.y, 1) << "the number stands where the rules put it";
        drawn.push_back(c->get<engine::WorldText>()->drawOffset);
    }
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_NE(drawn[0], drawn[2]);
    // The layer lists its children in the order they were spawned, so the last entry is the number
    // shown apart.
    EXPECT_EQ(drawn[3], (engine::Vec2{})) << "alone elsewhere, drawn where it stands";
}

TEST_F(FeedbackTest, ANumberRisesAndGoesAfterThreeTenthsOfGameTime) {
    game().parts().feedback.addNum(7, {0, 0, 0}, 0);
    Node* number = only("up_txt");
    ASSERT_NE(number, nullptr);
    const Vec3 scale = number->scale;
    step(5);
    // It starts one unit above the hit and climbs 0.3 in 0.1 s, from 1 to 1.3.
    EXPECT_NEAR(number->position.y, 1.3f, 1e-4);
    EXPECT_EQ(number->scale, scale) << "a plain number keeps the template's scale";
    step(9);  // 0.28 s
    EXPECT_NE(only("up_txt"), nullptr);
    step(2);  // 0.32 s
    EXPECT_EQ(only("up_txt"), nullptr);
}

TEST_F(FeedbackTest, ACriticalNumberPopsWhileItRises) {
    game().parts().feedback.addNum(24, {0, 2, 0}, 1);
    Node* number = only("up_txt_b");
    ASSERT_NE(number, nullptr);
    // A critical starts at a tenth of its size in x and y, grows to 1.2 within 0.1 s, and climbs
    // like a plain number: 2 + 1 + 0.3 = 3.3.
    EXPECT_EQ(number->scale, (Vec3{0.1f, 0.1f, 1}));
    step(5);  // 0.1 s
    EXPECT_NEAR(number->scale.x, 1.2f, 1e-4);
    EXPECT_NEAR(number->scale.y, 1.2f, 1e-4);
    EXPECT_NEAR(number->position.y, 3.3f, 1e-4);
}

TEST_F(FeedbackTest, NumbersStandStillWhileTheGameIsPaused) {
    game().parts().feedback.addNum(3, {0, 0, 0}, 0);
    engine::Time::timeScale = 0;
    // Fifty frames are a full second, more than three times a number's life, yet with the game's
    // clock stopped it neither rises nor goes.
    step(50);
    Node* number = only("up_txt");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->position.y, 1);
}

TEST_F(FeedbackTest, AHitSparkOnAMirroredEnemyIsMirroredAndScaledWithIt) {
    Node& enemy = spawn("Pre/enemy0", {2, 1, -4});
    // After this call the enemy is mirrored, which shows as the negative x in the spark's world
    // scale.
    enemy.get<Enemy>()->initEnemy(false);
    game().parts().feedback.addEfx2(enemy, "hit_efx", {0, 0.5f, -1}, 0);
    Node* spark = enemy.child("hit_efx");
    ASSERT_NE(spark, nullptr);
    EXPECT_NEAR(spark->worldScale().x, -0.38f, 1e-6);
    EXPECT_NEAR(spark->worldScale().y, 0.38f, 1e-6);
    // The offset is scaled with the enemy: 0.5 * 0.38 = 0.19 above its y of 1. The depth is not,
    // so -4 and -1 make -5.
    const Vec3 at = spark->worldPosition();
    EXPECT_NEAR(at.x, 2, 1e-6);
    EXPECT_NEAR(at.y, 1 + 0.5f * 0.38f, 1e-6);
    EXPECT_NEAR(at.z, -5, 1e-6);
}

TEST_F(FeedbackTest, SparksAndCloudsGoWhenTheirAnimationEnds) {
    game().parts().feedback.addEfx("hit_efx", {0, 0, 0}, 0);
    game().parts().feedback.addEfx("dead_efx", {1, 1, 0}, 0);
    ASSERT_NE(only("hit_efx"), nullptr);
    ASSERT_NE(only("dead_efx"), nullptr);
    step(20);  // the spark lasts a quarter second
    EXPECT_EQ(only("hit_efx"), nullptr);
    EXPECT_NE(only("dead_efx"), nullptr);
    step(10);  // the cloud half a second
    EXPECT_EQ(only("dead_efx"), nullptr);
}

TEST_F(FeedbackTest, AnEffectOnAnEnemyGoesWithTheEnemy) {
    Node& enemy = spawn("Pre/enemy1", {0, 0, -1});
    game().parts().feedback.addEfx2(enemy, "hit_efx", {0, 0.5f, -1}, 0);
    // A NodeRef can still be asked after its node has gone, where a plain pointer would dangle.
    const engine::NodeRef spark = enemy.child("hit_efx")->ref();
    enemy.destroy();
    step();
    EXPECT_FALSE(spark);
}

}  // namespace
}  // namespace qb::testing
