// The player's options in the battle scene: the joystick's feel, the hit tint and the numbers.
#include "session/player_options.h"

#include <utility>

#include "platform/input/joystick.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/set_layer.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct BattleOptions : Story1Fixture {
    engine::Joystick& stick() { return game->joysk(); }
    int tintAlpha() { return find("img_be_hit").get<engine::Image>()->color.a; }
    // A fresh floating number's text and outline alpha.
    std::pair<int, int> numberAlphas() {
        game->parts().feedback.addNum(12, {0, 0, 0}, 0);
        const auto* text = game->sp_layer().children().back()->get<engine::WorldText>();
        return {text->color.a, text->outlineColor.a};
    }
};

TEST_F(BattleOptions, TheJoystickTakesItsSizeAndDeadZoneAtStartUpAndFromThePanel) {
    options::store(session.options, options::kJoyskSize, 130);
    options::store(session.options, options::kJoyskDeadZone, 15);
    load();
    EXPECT_FLOAT_EQ(stick().radius, 143);
    EXPECT_FLOAT_EQ(stick().deadZone, 0.15f);

    // In the camp the joystick is off; the panel reaches it all the same.
    ASSERT_FALSE(stick().active());
    game->btnSet();
    frames(1);
    SetLayer* panel = find("ui_set").get<SetLayer>();
    ASSERT_NE(panel, nullptr);
    panel->btnOption(3);
    panel->btnOption(4);
    EXPECT_FLOAT_EQ(stick().radius, 82.5f);
    EXPECT_FLOAT_EQ(stick().deadZone, 0.04f);
}

TEST_F(BattleOptions, FewerFlashesSoftenTheHitTintOfTheScreen) {
    load();
    frames(1);
    game->parts().health.roleBeHit(1);
    EXPECT_EQ(tintAlpha(), 255);
    options::store(session.options, options::kIsLessFlash, 1);
    game->parts().health.roleBeHit(1);
    EXPECT_TRUE(shown("img_be_hit"));
    EXPECT_LT(tintAlpha(), 128);
}

TEST_F(BattleOptions, FloatingNumbersComeAsFaintAsTheOptionSays) {
    load();
    const auto [full, fullOutline] = numberAlphas();
    options::store(session.options, options::kNumAlpha, 50);
    const auto [half, halfOutline] = numberAlphas();
    EXPECT_EQ(half, full / 2);
    EXPECT_EQ(halfOutline, fullOutline / 2);
    EXPECT_GT(half, 0);
}

}  // namespace
}  // namespace qb::test
