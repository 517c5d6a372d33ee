/*
 * Presses the two switches of the settings panel, vibration at index 0 and sound at index 1, and
 * follows each press into the profile, the store, the pictures and, for sound, the music source. A
 * test calls open() first, since that loads the title, opens the panel and sets the panel pointer.
 * Values the panel should start from have to be in the store before that call.
 */
#include "shell/set_layer.h"

#include <gtest/gtest.h>

#include "platform/audio/sound_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

// The two switches of the settings panel.
struct SetLayerTest : SettingsPanelFixture {
    // The sprite name tells the state: it ends in _1 when the switch is on and lacks that ending
    // when it is off.
    std::string picture(const char* sw) { return find(sw).get<engine::Image>()->sprite; }
    engine::SoundSource& music() { return *titleController().as_bg; }
    int writes() { return dynamic_cast<engine::MemoryPrefStore&>(prefs()).writeCount(); }
};

TEST_F(SetLayerTest, SoundSwitchStopsAndRestartsTheMusicOfTheOpeningScene) {
    open();
    ASSERT_TRUE(music().isPlaying());
    EXPECT_EQ(picture("btn_press1"), "ui_set1_1");
    const int playsBefore = music().playCount();

    panel->btnPress(1);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(stored("is_sound"), 0);
    EXPECT_EQ(session.profile.is_sound, 0);
    EXPECT_EQ(picture("btn_press1"), "ui_set1");

    panel->btnPress(1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().playCount(), playsBefore + 1) << "restarted from the beginning";
    EXPECT_EQ(stored("is_sound"), 1);
    EXPECT_EQ(picture("btn_press1"), "ui_set1_1");
}

// The stored 2 is shown as off, so the first press turns the switch on and stores 1, and the
// second stores 0.
TEST_F(SetLayerTest, VibrationSwitchCountsAnythingButOneAsOffAndLeavesTheSoundAlone) {
    prefs().set("is_zhendong", 2);
    open();
    EXPECT_EQ(picture("btn_press0"), "ui_set0");
    const int plays = music().playCount();

    panel->btnPress(0);
    EXPECT_EQ(stored("is_zhendong"), 1);
    EXPECT_EQ(picture("btn_press0"), "ui_set0_1");
    panel->btnPress(0);
    EXPECT_EQ(stored("is_zhendong"), 0);
    EXPECT_EQ(picture("btn_press0"), "ui_set0");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().playCount(), plays);
    // -12345 is what stored() returns for a key that is not in the store.
    EXPECT_EQ(stored("is_sound"), -12345) << "never written";
}

TEST_F(SetLayerTest, AnyOtherIndexDoesNothingNotEvenTheRedraw) {
    open();
    // Memory now says off while the picture still says on, so the picture tells whether a redraw
    // took place.
    session.profile.is_sound = 0;  // changed behind the panel's back: only a redraw would show it
    const int before = writes();
    for (int index : {5, -1, 2}) panel->btnPress(index);
    EXPECT_EQ(writes(), before);
    EXPECT_EQ(picture("btn_press1"), "ui_set1_1");
    panel->btnPress(0);
    EXPECT_EQ(picture("btn_press1"), "ui_set1") << "a real press redraws both switches";
}

TEST_F(SetLayerTest, PanelWithoutMusicStillStoresTheSwitch) {
    open();
    // The panel can be without a music source, and the press must then still store the switch.
    panel->target_as = nullptr;
    panel->btnPress(1);
    EXPECT_EQ(stored("is_sound"), 0);
}

TEST_F(SetLayerTest, PanelHoldsTheTapsAndCloseRemovesIt) {
    open();
    auto& canvas = *engine::Canvas::of(find("btnStart"));
    auto& scene = *engine::SceneManager::current();
    // buttonAt() works in screen coordinates, while a node's placement is in canvas coordinates,
    // so the centre is converted first.
    auto centreOf = [&](const char* name) {
        return canvas.canvasToScreen(engine::Canvas::placementOf(find(name)).position);
    };
    EXPECT_NE(engine::UiInput::buttonAt(scene, centreOf("btnStart")),
              find("btnStart").get<engine::Button>())
        << "the open panel covers the title's buttons";
    // The cover stops taps meant for what lies beneath, but the panel's own buttons still receive
    // theirs.
    EXPECT_EQ(engine::UiInput::buttonAt(scene, centreOf("btn_press1")),
              find("btn_press1").get<engine::Button>());

    engine::UiInput::tap(*find("btnClose").get<engine::Button>());
    // The panel is gone only after this frame, and the title's button can be hit again.
    frame();
    EXPECT_EQ(scene.root().findDeep("ui_set"), nullptr);
    EXPECT_EQ(engine::UiInput::buttonAt(scene, centreOf("btnStart")),
              find("btnStart").get<engine::Button>());
}

}  // namespace
}  // namespace qb::test
