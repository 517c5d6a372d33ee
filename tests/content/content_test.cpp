/*
 * Checks what registerContent puts into the process-wide registries (clips, scenes, templates,
 * named fields) and that resetProcessState takes it out again. The registered fields read and
 * write the session they were registered with, so each test resets first and then registers its
 * own. No profile is loaded here, so values are those of a newly made Session. The template tests
 * instantiate the prefabs and look up their controls by node name, the same names a scene would
 * have to use.
 */
#include "content/content.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/clip.h"
#include "platform/core/fields.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"
#include "shell/layer_end.h"
#include "shell/layer_ts.h"
#include "shell/main.h"
#include "shell/set_layer.h"

namespace qb::test {
namespace {

struct ContentTest : ::testing::Test {
    Session session;

    void SetUp() override {
        resetProcessState();
        registerContent(session);
    }
    // Runs before the session member is destroyed, so no registered field is left referring to a
    // dead session.
    void TearDown() override { resetProcessState(); }
};

TEST_F(ContentTest, RegisteringTwiceChangesNothing) {
    const engine::AudioClip* music = engine::ClipLibrary::get("music_title");
    registerContent(session);
    // Compares addresses, not contents: a second registration that rebuilt an equal clip would
    // fail here, since pointers handed out earlier would no longer be the library's own.
    EXPECT_EQ(engine::ClipLibrary::get("music_title"), music) << "clips are made once";
    EXPECT_TRUE(engine::SceneManager::has("Main"));
    EXPECT_TRUE(engine::Resources::hasTemplate("Pre/ui_set"));
    EXPECT_EQ(engine::Fields::get("Main.role_skill_lv[2]"), "0");
}

TEST_F(ContentTest, ResetGivesAFreshEngineAndANewSessionStartsFromNothing) {
    engine::SceneManager::loadNow("Main");
    // Each value differs from its starting one, so the checks after the reset cannot pass by
    // accident.
    session.profile.total_nei = 50;
    session.profile.role_skill_lv[1] = 3;
    engine::Time::timeScale = 0;
    engine::Prefs::store().set("total_nei", 50);

    resetProcessState();
    EXPECT_EQ(engine::SceneManager::current(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(engine::Prefs::store().get("total_nei").has_value());
    EXPECT_FALSE(engine::SceneManager::has("Main")) << "no builder outlives the reset";
    EXPECT_FALSE(engine::Resources::hasTemplate("Pre/ui_set"));

    // The old session still exists beside this one, which lets the test show that a write through
    // the fields reaches the new profile alone.
    Session fresh;
    registerContent(fresh);
    EXPECT_EQ(engine::Fields::get("Main.total_nei"), "0") << "the fields read the new session";
    EXPECT_EQ(engine::Fields::get("Main.is_sound"), "0") << "the value before any load";
    EXPECT_EQ(engine::Fields::set("Main.role_help_open[3]", "1"), "");
    EXPECT_EQ(fresh.profile.role_help_open[3], 1);
    EXPECT_EQ(session.profile.role_help_open[3], 0) << "the old session is left alone";
    EXPECT_EQ(session.profile.total_nei, 50);
}

TEST_F(ContentTest, ShellTemplatesCarryTheirControllersAndNamedControls) {
    // The flags state absence as well as presence: false demands that the node has no such
    // component, so a label with a stray button on it fails.
    struct Part {
        const char* name;
        bool button, image, label;
    };
    struct Case {
        const char* path;
        const char* rootName;
        std::vector<Part> parts;
    };
    const Case cases[] = {
        {"Pre/ui_set",
         "ui_set",
         {{"btn_press0", true, true, false},
          {"btn_press1", true, true, false},
          {"btnClose", true, true, false}}},
        {"Pre/ts_layer",
         "ts_layer",
         {{"txt", false, false, true}, {"btnTS_close", true, true, false}}},
        {"Pre/set_layer",
         "set_layer",
         {{"btnSet", true, true, false},
          {"btnEnd_home", true, true, false},
          {"btnClose", true, true, false}}},
    };
    for (const Case& c : cases) {
        auto root = engine::Resources::instantiate(c.path);
        ASSERT_NE(root, nullptr) << c.path;
        EXPECT_EQ(root->name(), c.rootName);
        for (const Part& p : c.parts) {
            engine::Node* n = root->findDeep(p.name);
            // Stops the test here, because the lines below dereference the node.
            ASSERT_NE(n, nullptr) << c.path << " " << p.name;
            EXPECT_EQ(n->get<engine::Button>() != nullptr, p.button) << p.name;
            EXPECT_EQ(n->get<engine::Image>() != nullptr, p.image) << p.name;
            EXPECT_EQ(n->get<engine::Label>() != nullptr, p.label) << p.name;
        }
    }
    // The instantiated tree lives only until the end of this statement, which is long enough to
    // compare the component pointer with null.
    EXPECT_NE(engine::Resources::instantiate("Pre/ui_set")->get<SetLayer>(), nullptr);
    EXPECT_NE(engine::Resources::instantiate("Pre/ts_layer")->get<LayerTS>(), nullptr);
    // Kept in a variable because the search goes down to a button and then up through its parents,
    // so the whole tree has to stay alive.
    auto camp = engine::Resources::instantiate("Pre/set_layer");
    EXPECT_NE(camp->findDeep("btnEnd_home")->getInParents<LayerEnd>(), nullptr);
}

TEST_F(ContentTest, CampSettingsOpensNothingWithoutABattleController) {
    engine::SceneManager::loadNow("Main");
    engine::Node& canvas = *engine::SceneManager::current()->root().findDeep("m_canvas");
    // Spawned under the canvas, so a settings panel opened by the tap would be looked for in the
    // same tree.
    engine::Node* camp = engine::Resources::spawn("Pre/set_layer", canvas);
    ASSERT_NE(camp, nullptr);
    engine::UiInput::tap(*camp->findDeep("btnSet")->get<engine::Button>());
    EXPECT_EQ(canvas.findDeep("ui_set"), nullptr);
}

}  // namespace
}  // namespace qb::test
