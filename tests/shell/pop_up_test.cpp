/*
 * Checks two pop-ups over the title scene: the tip that Main::makeTS puts under a layer, and the
 * panel whose home button leads back to the title. Both meet the scene's clock, which stands still
 * while somebody holds it. The tip must leave those holds alone, while going home brings a new
 * scene whose clock runs.
 */
#include <gtest/gtest.h>

#include "platform/core/clock_holds.h"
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
    // The layer was made empty for this test, so its single child must be the tip. The assertion
    // guards the indexing below.
    ASSERT_EQ(layer.children().size(), 1u);
    engine::Node& tip = *layer.children()[0];
    EXPECT_EQ(tip.name(), "ts_layer");
    EXPECT_EQ(tip.child("txt")->get<engine::Label>()->text, "視頻加載失敗！檢查網絡重試！");
}

TEST_F(PopUpTest, ATipLeavesTheClockToWhoeverHoldsIt) {
    loadTitle();
    engine::Node& layer = find("m_canvas");
    engine::ClockHolds& clock = engine::ClockHolds::of(*engine::SceneManager::current());
    // Held when the tip opens and let go under it, or the other way round: the tip touches neither.
    for (bool heldAtOpen : {true, false}) {
        // In the first pass the hold is released under the tip, so time runs after the close; in
        // the second it is taken under the tip, so time stays stopped. A tip that put back the
        // scale it found on opening would fail both.
        if (heldAtOpen) clock.hold("offer");
        Main::makeTS(layer, "購買失敗");
        heldAtOpen ? clock.release("offer") : clock.hold("offer");
        engine::UiInput::tap(*find("btnTS_close").get<engine::Button>());
        EXPECT_EQ(engine::Time::timeScale, heldAtOpen ? 1.0f : 0.0f);
        // The closed tip leaves the tree by the end of the next frame.
        frame();
        EXPECT_EQ(layer.findDeep("ts_layer"), nullptr);
        clock.releaseAll("offer");
    }
}

TEST_F(PopUpTest, HomeButtonStoresTwoHeartsAndReturnsToTheTitleAtNormalSpeed) {
    // A maximum of 4 and, below, a current count of 1 differ from the 2 the button has to store,
    // so neither can pass for it.
    prefs().set("role_max_hp", 4);
    loadTitle();
    engine::Resources::spawn("Pre/set_layer", find("m_canvas"));
    session.profile.role_hp = 1;
    engine::ClockHolds::of(*engine::SceneManager::current()).hold("paused");
    ASSERT_NE(find("btnEnd_home").getInParents<LayerEnd>(), nullptr);

    engine::UiInput::tap(*find("btnEnd_home").get<engine::Button>());
    // Checked before the frame runs: the tap itself writes the store, and the new title then reads
    // the value back.
    EXPECT_EQ(stored("role_hp"), 2);
    frame();
    EXPECT_EQ(engine::SceneManager::current()->name(), "Main");
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "a new scene's clock runs";
    EXPECT_EQ(engine::SceneManager::current()->root().findDeep("set_layer"), nullptr)
        << "a fresh title scene";
    EXPECT_EQ(session.profile.role_hp, 2) << "reloaded from the store";
    EXPECT_EQ(session.profile.role_max_hp, 4);
}

}  // namespace
}  // namespace qb::test
