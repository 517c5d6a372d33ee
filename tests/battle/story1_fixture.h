#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/game_parts.h"
#include "content/content.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/scripted_ads.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/loop.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/profile_store.h"
#include "session/session.h"
#include "shell/main.h"

namespace qb::test {

// A fresh process with the profile of a fresh install (as the title scene leaves it), a seeded
// random source and a screen of the standard aspect class; load() enters the battle scene.
struct Story1Fixture : ::testing::Test {
    Session session;
    engine::Loop loop;
    Game* game = nullptr;

    void SetUp() override {
        resetProcessState();
        registerContent(session);
        engine::Random::seed(20240601);
        setScreen(640, 1136, 0);
        profile::load(session.profile);
    }
    // Nothing registered for this fixture's session outlives it.
    void TearDown() override { resetProcessState(); }

    void setScreen(int w, int h, int devide_index) {
        engine::Screen::width = w;
        engine::Screen::height = h;
        session.profile.devide_index = devide_index;
    }
    void load() {
        engine::SceneManager::loadNow("Story1");
        game = Game::share();
        ASSERT_NE(game, nullptr);
    }
    // Frames of the headless driver: one fixed step of game time each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame(engine::Time::fixedDeltaTime);
    }
    engine::Node& find(const std::string& name) const {
        engine::Node* n = engine::SceneManager::current()->root().findDeep(name);
        EXPECT_NE(n, nullptr) << name;
        return *n;
    }
    // The component T on the scene's node `name`.
    template <class T>
    T& component(const std::string& name) const {
        return *find(name).get<T>();
    }
    bool shown(const std::string& name) { return find(name).activeInHierarchy(); }
    // The scripted ad provider, with a video ready to load; installed before load() so that
    // the controller subscribes to it. Reset with the process state.
    engine::ScriptedAdProvider& scriptedAds() {
        auto provider = std::make_unique<engine::ScriptedAdProvider>();
        engine::ScriptedAdProvider& ads = *provider;
        ads.setVideoReady(true);
        engine::Ads::install(std::move(provider));
        return ads;
    }
    static int stored(const std::string& key) { return engine::Prefs::store().getInt(key, -999); }
    int enemiesOnField() const {
        int count = 0;
        for (auto& child : game->sp_layer().children())
            if (child->tag == "enemy" && !child->destroyed()) ++count;
        return count;
    }
};

// In the fight of a first run, past the camp and the taunt (the tutorial already seen).
struct RunFixture : Story1Fixture {
    void SetUp() override {
        Story1Fixture::SetUp();
        session.profile.first_game = 1;
        load();
        frames(1);
        game->actOver_main();
        game->parts().levels.btnTalkClose();
    }
};

}  // namespace qb::test
