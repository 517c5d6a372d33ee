#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "platform/core/loop.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/prefs/pref_store.h"
#include "session/session.h"
#include "shell/main.h"
#include "shell/set_layer.h"

namespace qb::test {

// A fresh process with the game's content registered and an empty in-memory store.
struct ShellFixture : ::testing::Test {
    Session session;
    engine::Loop loop;

    void SetUp() override {
        resetProcessState();
        registerContent(session);
        engine::Random::seed(1);
    }
    void TearDown() override { resetProcessState(); }

    static engine::PrefStore& prefs() { return engine::Prefs::store(); }
    static int stored(const std::string& key) { return prefs().getInt(key, -12345); }

    // One frame of the headless driver: a fixed step of game time, then a pending scene swap.
    void frame() { loop.frame(engine::Time::fixedDeltaTime); }

    static engine::Scene& loadTitle() { return engine::SceneManager::loadNow("Main"); }
    static Main& titleController() {
        return *engine::SceneManager::current()->root().getInChildren<Main>();
    }
    static engine::Node& find(const std::string& name) {
        engine::Node* n = engine::SceneManager::current()->root().findDeep(name);
        EXPECT_NE(n, nullptr) << "no node " << name;
        return *n;
    }
};

// The title scene with its settings panel open and started.
struct SettingsPanelFixture : ShellFixture {
    SetLayer* panel = nullptr;

    void open() {
        loadTitle();
        titleController().btnSet();
        frame();
        panel = find("ui_set").get<SetLayer>();
        ASSERT_NE(panel, nullptr);
    }
};

}  // namespace qb::test
