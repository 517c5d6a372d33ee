/*
 * Checks the camp's panels and buttons, mostly by calling the handlers straight on the game and
 * its menu part and then reading which scene nodes are shown or cloned. The fixture loads the
 * scene without running a frame, so a test that needs the first step's work asks for that frame
 * itself. The last test goes through the buttons' own click callbacks instead.
 */
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "shell/set_layer.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct CampMenu : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        load();
    }
    static int named(engine::Node& parent, const std::string& name) {
        int n = 0;
        for (auto& c : parent.children()) n += c->name() == name;
        return n;
    }
};

TEST_F(CampMenu, InfoButtonsShowAndHideTheInfoPanel) {
    game->parts().menu.btnInfo(1);
    EXPECT_TRUE(shown("ui_info"));
    // An index of 2 leaves the panel as it is, open here and closed below.
    game->parts().menu.btnInfo(2);
    EXPECT_TRUE(shown("ui_info"));
    game->parts().menu.btnInfo(0);
    EXPECT_FALSE(shown("ui_info"));
    game->parts().menu.btnInfo(2);
    EXPECT_FALSE(shown("ui_info"));
}

TEST_F(CampMenu, CampSettingsCloneAFreshPopUpAtTheLayersOrigin) {
    // With the layer off the origin, a clone placed by world position would not read zero locally.
    find("other_layer").position = {12, -40, 0};
    game->parts().menu.btnMain(2);
    game->parts().menu.btnMain(2);
    EXPECT_EQ(named(find("other_layer"), "set_layer"), 2);
    EXPECT_EQ(find("other_layer").child("set_layer")->position, (engine::Vec3{0, 0, 0}));
    // Indexes 3 and -1 must neither add a third clone nor open the help layer.
    game->parts().menu.btnMain(3);
    game->parts().menu.btnMain(-1);
    EXPECT_EQ(named(find("other_layer"), "set_layer"), 2);
    EXPECT_FALSE(shown("help_layer"));
}

TEST_F(CampMenu, BattleSettingsControlTheBattleMusic) {
    game->btnSet();
    engine::Node* panel = find("other2_layer").child("ui_set");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->position, (engine::Vec3{0, 0, 0}));
    ASSERT_NE(panel->get<SetLayer>(), nullptr);
    EXPECT_EQ(panel->get<SetLayer>()->target_as, &component<engine::SoundSource>("as_bg"));
}

TEST_F(CampMenu, ClosingTheTutorialGoesStraightIntoTheTaunt) {
    find("ui_teach").setActive(true);
    // The tutorial holds time at 0, and the taunt that follows needs it to stay there.
    engine::Time::timeScale = 0;
    game->btnTeach_close();
    EXPECT_FALSE(shown("ui_teach"));
    EXPECT_TRUE(shown("ui_talk"));
    EXPECT_EQ(engine::Time::timeScale, 0);
}

TEST_F(CampMenu, TheNotEnoughPanelCloses) {
    find("ui_no_nei").setActive(true);
    game->parts().menu.btnNoNei_close();
    EXPECT_FALSE(shown("ui_no_nei"));
}

TEST_F(CampMenu, SceneButtonsReachTheirHandlers) {
    frames(1);
    // The first step may have opened the info panel; left open, it would let the btn_info check
    // pass without its click doing anything.
    game->parts().menu.btnInfo(0);
    for (const char* button : {"btn_info", "btnInfo0", "btnMain0", "btnMain2", "btnStart"})
        EXPECT_NE(find(button).get<engine::Button>(), nullptr) << button;
    find("btn_info").get<engine::Button>()->onClick();
    EXPECT_TRUE(shown("ui_info"));
    find("btnInfo0").get<engine::Button>()->onClick();
    EXPECT_FALSE(shown("ui_info"));
    find("btnMain0").get<engine::Button>()->onClick();
    EXPECT_TRUE(shown("help_layer"));
}

}  // namespace
}  // namespace qb::test
