/*
 * Checks the layers that open over a scene: the tip with its message and close button, and the
 * settings panel's way home. Both deal with the process-wide clock, so the tests set timeScale
 * beforehand and look at it after the tap.
 */
#include <gtest/gtest.h>

#include "platform/core/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/layer_end.h"
#include "shell/layer_ts.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

using PopUpTest = ShellFixture;

TEST_F(PopUpTest, TipShowsItsTextUnderTheGivenLayer) {
    loadTitle();
    engine::Node& layer = find("m_canvas").addChild("other2_layer");
    Main::makeTS(layer, "視頻加載失敗！檢查網絡重試！");
    ASSERT_EQ(layer.children().size(), 1u);
    engine::Node& tip = *layer.children()[0];
    EXPECT_EQ(tip.name(), "ts_layer");
    EXPECT_EQ(tip.child("txt")->get<engine::Label>()->text, "視頻加載失敗！檢查網絡重試！");
}

TEST_F(PopUpTest, ClosingATipGivesBackTheClockItFound) {
    loadTitle();
    engine::Node& layer = find("m_canvas");
    // Tried with a running and a stopped clock, so a tip that simply set the speed to 1 on closing
    // would fail the second round.
    for (float scale : {1.0f, 0.0f}) {
        engine::Time::timeScale = scale;
        Main::makeTS(layer, "購買失敗");
        engine::Time::timeScale = 0.5f;  // whatever happens meanwhile under the tip
        engine::UiInput::tap(*find("btnTS_close").get<engine::Button>());
        EXPECT_EQ(engine::Time::timeScale, scale);
        // The closed tip is looked for after a frame has passed, as its removal is not expected at
        // the moment of the tap.
        frame();
        EXPECT_EQ(layer.findDeep("ts_layer"), nullptr);
    }
}

TEST_F(PopUpTest, HomeButtonStoresTwoHeartsAndReturnsToTheTitleAtNormalSpeed) {
    prefs().set("role_max_hp", 4);
    loadTitle();
    engine::Resources::spawn("Pre/set_layer", find("m_canvas"));
    // One heart in the profile and a maximum of 4 in the store show that the 2 stored below is
    // neither the current count nor the maximum.
    Main::profile.role_hp = 1;
    engine::Time::timeScale = 0;
    ASSERT_NE(find("btnEnd_home").getInParents<LayerEnd>(), nullptr);

    engine::UiInput::tap(*find("btnEnd_home").get<engine::Button>());
    EXPECT_EQ(stored("role_hp"), 2);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    frame();
    EXPECT_EQ(engine::SceneManager::current()->name(), "Main");
    EXPECT_EQ(engine::SceneManager::current()->root().findDeep("set_layer"), nullptr)
        << "a fresh title scene";
    EXPECT_EQ(Main::profile.role_hp, 2) << "reloaded from the store";
    EXPECT_EQ(Main::profile.role_max_hp, 4);
}

}  // namespace
}  // namespace qb::test
