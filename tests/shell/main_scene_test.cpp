/*
 * Follows the title scene from its start-up to its two buttons. A test first sets the process-wide
 * state that start-up reads, such as the store, screen, device, ads and audio output, then loads
 * the scene and checks what it left in the session and the engine. That order matters, because a
 * setting made after the load comes too late for the start-up steps. Two test doubles make hidden
 * steps visible: one keeps the arguments given to the video network, the other writes a log line
 * when music starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/audio/audio_out.h"
#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "shell/set_layer.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

// Ads whose second network remembers how it was set up.
struct RecordingAds : engine::AdProvider {
    struct Network : engine::VideoNetwork {
        std::string gameId;
        // Starts as true, so the false expected later can only come from a call to initialize().
        bool testMode = true;
        int initializations = 0;
        void initialize(const std::string& id, bool test) override {
            gameId = id;
            testMode = test;
            ++initializations;
        }
        bool isReady() const override { return false; }
        void show() override {}
    };
    // Calls that don't concern the video network go on to the stub provider, so the title finds a
    // complete ad service.
    std::unique_ptr<engine::AdProvider> inner = engine::makeStubAdProvider();
    Network network;

    void initialize(const std::string& appId) override { inner->initialize(appId); }
    std::unique_ptr<engine::Interstitial> createInterstitial(const std::string& unit) override {
        return inner->createInterstitial(unit);
    }
    engine::RewardedVideo& rewardedVideo() override { return inner->rewardedVideo(); }
    // The network is a member, so the reference lasts only as long as this provider.
    engine::VideoNetwork& videoNetwork() override { return network; }
    void pump() override { inner->pump(); }
};

// Silent output that notes each start in the log, so the order of the start-up steps shows.
struct LoggingAudio : engine::SilentAudioOut {
    int play(const engine::AudioClip& clip, bool loop, float volume) override {
        engine::Log::line("<music starts>");
        return SilentAudioOut::play(clip, loop, volume);
    }
};

// Index of the first recent log line that contains the fragment, or -1 if there is none. Since -1
// sorts before each real index, a caller comparing positions has to rule it out.
int logIndexOf(const std::string& fragment) {
    const auto& lines = engine::Log::recent();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
}

struct TitleSceneTest : ShellFixture {
    // Looked up at each call, because loading the title again builds a new scene with its own
    // source.
    engine::SoundSource& music() { return *find("as_bg").get<engine::SoundSource>(); }
};

TEST_F(TitleSceneTest, StartUpSetsUpTheDeviceAndLoadsTheProfile) {
    auto ads = std::make_unique<RecordingAds>();
    // Taken before the provider is moved into Ads, so the test can still read what was recorded.
    RecordingAds& recorded = *ads;
    engine::Ads::install(std::move(ads));
    // Set to something other than 60, so the check below proves that start-up sets the rate.
    engine::Time::targetFrameRate = 30;
    engine::Screen::width = 1080;
    engine::Screen::height = 2340;
    prefs().set("total_nei", 77);

    loadTitle();

    EXPECT_EQ(engine::Time::targetFrameRate, 60);
    EXPECT_EQ(recorded.network.initializations, 1);
    EXPECT_EQ(recorded.network.gameId, session.ads.video_net_id);
    // Without this check, two empty ids would also count as equal in the line above.
    EXPECT_FALSE(session.ads.video_net_id.empty());
    EXPECT_FALSE(recorded.network.testMode);
    EXPECT_EQ(session.profile.total_nei, 77);
    EXPECT_EQ(session.profile.role_max_hp, 2);
    // 2340 / 1080 is about 2.1667, the ratio in the log line below, and falls in aspect class 2.
    EXPECT_EQ(session.profile.devide_index, 2);
    EXPECT_EQ(session.profile.language_index, 1);
    EXPECT_TRUE(engine::Log::contains("scrnRatio = 2.1666667"));
}

// A switch that was never stored counts as on, because its default is 1. A stored 2 counts as off,
// so the test is for exactly 1 and not for any value but zero.
TEST_F(TitleSceneTest, MusicStartsOnlyWhenTheSoundSwitchIsExactlyOne) {
    struct Case {
        int stored;  // -1: never stored
        bool plays;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        // The store outlives each pass, so the earlier value must go before the case that stores
        // nothing can mean anything.
        prefs().clear();
        if (c.stored >= 0) prefs().set("is_sound", c.stored);
        loadTitle();
        EXPECT_EQ(music().isPlaying(), c.plays) << "stored " << c.stored;
        EXPECT_TRUE(music().loop);
    }
}

TEST_F(TitleSceneTest, MusicStartsBeforeTheLanguageAndAspectSteps) {
    engine::AudioOut::install(std::make_unique<LoggingAudio>());
    engine::Device::setPlatform(engine::Platform::IPhone);
    engine::Device::setSystemLanguage(engine::SystemLanguage::ChineseTraditional);
    loadTitle();
    const int music = logIndexOf("<music starts>"), language = logIndexOf("Chinese"),
              aspect = logIndexOf("scrnRatio = ");
    // Only the music needs this guard. If the language or aspect line were missing, its -1 would
    // already fail one of the comparisons below.
    ASSERT_GE(music, 0);
    EXPECT_LT(music, language);
    EXPECT_LT(language, aspect);
    EXPECT_EQ(session.profile.language_index, 0);
}

TEST_F(TitleSceneTest, StartButtonLoadsTheBattleSceneAndWritesOnlyTheFirstVisit) {
    loadTitle();
    auto& memory = dynamic_cast<engine::MemoryPrefStore&>(prefs());
    titleController().btnStart();
    // The count also covers the title's load, which therefore stores nothing either.
    EXPECT_EQ(memory.writeCount(), 0) << "the button itself stores nothing";
    // The button only asks for the battle scene; the swap happens at the end of this frame.
    frame();
    EXPECT_EQ(engine::SceneManager::current()->name(), "Story1");
    // The battle scene starts before it is first drawn, showing its first visit's information.
    EXPECT_EQ(memory.writeCount(), 1);
    EXPECT_EQ(prefs().getInt("first_info", 0), 1);
}

TEST_F(TitleSceneTest, SettingsButtonClonesAPanelUnderTheCanvasWiredToTheTitleMusic) {
    loadTitle();
    Main& main = titleController();
    main.btnSet();
    main.btnSet();
    int panels = 0;
    for (auto& child : main.m_canvas->children()) {
        // The canvas holds the title's own nodes too, so only the cloned panels are counted.
        if (child->name() != "ui_set") continue;
        ++panels;
        EXPECT_EQ(child->position, (engine::Vec3{0, 0, 0}));
        ASSERT_NE(child->get<SetLayer>(), nullptr);
        // The panel's sound switch acts on target_as, so it has to be the source that plays the
        // title's music.
        EXPECT_EQ(child->get<SetLayer>()->target_as, main.as_bg);
    }
    EXPECT_EQ(panels, 2) << "every press clones a new panel";
}

TEST_F(TitleSceneTest, EveryScreenShapeKeepsTheButtonsOnScreen) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{640, 1136}, Size{1080, 2340}, Size{1536, 2048}, Size{1920, 1080}}) {
        engine::Screen::width = s.w;
        engine::Screen::height = s.h;
        // Loaded again for each size, so the layout is built for the screen just set.
        loadTitle();
        for (const char* name : {"btnStart", "btnSet"}) {
            auto* canvas = engine::Canvas::of(find(name));
            ASSERT_NE(canvas, nullptr);
            const engine::Vec2 half = canvas->size() * 0.5f;
            const auto at = engine::Canvas::placementOf(find(name)).position;
            // Positions are measured from the canvas centre, so the offset plus a margin must stay
            // under half the size. On a canvas 640 wide, half.x is 320 and x has to lie between
            // -155 and 155.
            EXPECT_LT(std::abs(at.x) + 165, half.x) << name << " on " << s.w << " x " << s.h;
            EXPECT_LT(std::abs(at.y) + 55, half.y) << name << " on " << s.w << " x " << s.h;
        }
    }
}

}  // namespace
}  // namespace qb::test
