// The pause panel of a run: one hold at a time, never over a fall, toggled by keys, opened by the
// HUD's button, never stacked on another panel by a focus loss, and nothing once the battle scene
// is gone.
#include "platform/core/clock_holds.h"
#include "platform/core/time.h"
#include "platform/input/pause_request.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_focus.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct Pause : RunFixture {
    bool open() { return shown("ui_pause"); }
};

TEST_F(Pause, AFallOrAnOpenSettingsPanelTakesNoPausePanel) {
    session.run.in_dead_state = true;
    engine::PauseRequest::raise();
    EXPECT_FALSE(open()) << "the fall's sweep and the camp's return are already on";
    session.run.in_dead_state = false;

    game->btnSet();  // the settings pop-up of the fight holds it
    engine::PauseRequest::raise();
    EXPECT_FALSE(open()) << "one panel at most";
    engine::Node* settings = find("other2_layer").findDeep("btnClose");
    ASSERT_NE(settings, nullptr);
    engine::UiInput::tap(*settings->get<engine::Button>());
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Pause, ResumingLetsGoOfItsOwnHoldAloneAndTheSceneGoneStopsListening) {
    engine::ClockHolds& clock = engine::ClockHolds::of(*engine::SceneManager::current());
    clock.hold("taunt");
    engine::PauseRequest::raise();
    ASSERT_TRUE(open());
    game->btnPause(0);
    EXPECT_FALSE(open());
    EXPECT_EQ(engine::Time::timeScale, 0) << "the taunt still holds the fight";
    clock.release("taunt");
    EXPECT_EQ(engine::Time::timeScale, 1);

    engine::SceneManager::unload();
    engine::PauseRequest::raise();  // would reach a controller that is gone
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Pause, AKeyTogglesItAndTheHudButtonOpensIt) {
    engine::PauseRequest::toggle();
    ASSERT_TRUE(open());
    engine::PauseRequest::toggle();
    EXPECT_FALSE(open());
    EXPECT_EQ(engine::Time::timeScale, 1);

    ASSERT_TRUE(engine::UiInput::tap(*find("btnPause_open").get<engine::Button>()));
    EXPECT_TRUE(open());
    EXPECT_EQ(engine::Time::timeScale, 0);
    engine::PauseRequest::raise();
    EXPECT_TRUE(open()) << "the button only pauses";

    game->btnPause(1);  // the settings over the pause
    engine::PauseRequest::toggle();
    EXPECT_TRUE(open()) << "the settings are on top: the key leaves the pause alone";
    EXPECT_TRUE(engine::UiFocus::press(*engine::SceneManager::current(), engine::MenuKey::Back));
    engine::PauseRequest::toggle();
    EXPECT_FALSE(open()) << "back closed the settings, then the key resumed";
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Pause, InAFightTheMovesAndPressesSteerUntilAPanelOpens) {
    game->parts().menu.btnInfo(0);  // the first visit's information panel
    for (auto key : {engine::MenuKey::Press, engine::MenuKey::Up, engine::MenuKey::Left})
        EXPECT_FALSE(engine::UiFocus::take(key)) << "the joystick's, so Space charges";
    EXPECT_TRUE(engine::UiFocus::take(engine::MenuKey::Pause));
    ASSERT_TRUE(open());
    EXPECT_TRUE(engine::UiFocus::take(engine::MenuKey::Down)) << "the pause panel's now";
    EXPECT_TRUE(engine::UiFocus::take(engine::MenuKey::Press, true)) << "taken";
    EXPECT_TRUE(open()) << "but a held key presses once";
}

TEST_F(Pause, AFocusLossPausesAFightButLeavesAnOpenPanelAsItIs) {
    engine::PauseRequest::focusLost();
    EXPECT_TRUE(open());
    game->btnPause(0);

    game->dealGetSkill();  // the card offer holds the fight
    engine::PauseRequest::focusLost();
    EXPECT_FALSE(open()) << "nothing stacked on the offer";
    engine::PauseRequest::toggle();
    EXPECT_TRUE(open()) << "a key still may";
}

}  // namespace
}  // namespace qb::test
