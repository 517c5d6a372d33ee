/*
 * Checks how SoundSource starts, holds, resumes and stops its voice, and how ClipLibrary stores
 * clips and recipes. Timing tests keep the output that AudioOut::reset leaves and move
 * Time::realTime by hand, so a voice lasts exactly as long as its clip. Tests of the calls made
 * install RecordingOut instead, which writes each play, stop, pause and resume into a list for
 * comparison. The output, the time and the clips are static state, so the fixture resets them
 * around each test.
 */
#include "platform/audio/sound_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_out.h"
#include "platform/audio/clip.h"
#include "platform/core/log.h"
#include "platform/core/loop.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

using namespace engine;

namespace {

// Records what reaches the output.
struct RecordingOut : AudioOut {
    // Points to the fixture's list, so what was recorded outlives this output when another
    // replaces it.
    std::vector<std::string>* calls;
    int next = 0;
    explicit RecordingOut(std::vector<std::string>* c) : calls(c) {}
    int play(const AudioClip&, bool loop, float) override {
        calls->push_back("play " + std::to_string(next) + (loop ? " loop" : ""));
        // Voices are numbered from 0 and a number is not used twice, so the list tells a restarted
        // voice from the first one.
        return next++;
    }
    void stop(int voice) override { calls->push_back("stop " + std::to_string(voice)); }
    // A recorded voice does not end by itself; only the calls matter here.
    bool isPlaying(int) const override { return true; }
    void pauseAll(bool) override {}
    void pause(int voice, bool paused) override {
        calls->push_back((paused ? "pause " : "resume ") + std::to_string(voice));
    }
};

struct SoundFixture : ::testing::Test {
    std::vector<std::string> calls;
    // Has to stay above source, which is initialised by adding a component to this node.
    Node node{"speaker"};
    SoundSource& source = node.add<SoundSource>();

    void SetUp() override {
        Time::reset();
        AudioOut::reset();
        ClipLibrary::clear();
        AudioClip second;
        second.rate = 100;
        // 100 samples at a rate of 100 make one second, the length all the timing tests count on.
        second.samples.assign(100, 0);
        ClipLibrary::add("second", second);
        source.clip = "second";
        Log::setEcho(false);
        Log::clearRecent();
    }
    void TearDown() override {
        Log::setEcho(true);
        AudioOut::reset();
        ClipLibrary::clear();
    }
    void recordOutput() { AudioOut::install(std::make_unique<RecordingOut>(&calls)); }
};

TEST_F(SoundFixture, ASilentVoiceLastsItsClipsLengthOfRealTime) {
    source.play();
    EXPECT_TRUE(source.isPlaying());
    Time::realTime = 0.99;
    EXPECT_TRUE(source.isPlaying());
    // The end itself counts as over: at exactly 1.0 the voice has stopped.
    Time::realTime = 1.0;
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playCount(), 1);
}

TEST_F(SoundFixture, APausedVoiceHoldsItsPlaceUntilResumed) {
    source.play();
    Time::realTime = 0.5;
    source.pause();
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    Time::realTime = 5;  // held for longer than the clip lasts
    source.resume();
    EXPECT_TRUE(source.isPlaying()) << "half of the clip is left";
    // Half a second was left when it was held, and it resumed at 5, so it ends at 5.5; the time
    // spent on hold does not count.
    Time::realTime = 5.49;
    EXPECT_TRUE(source.isPlaying());
    Time::realTime = 5.5;
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playCount(), 1) << "resumed, not restarted";
}

TEST_F(SoundFixture, PauseAndResumeReachTheOutputOnlyForAHeldVoice) {
    recordOutput();
    source.resume();  // nothing held
    source.pause();   // nothing playing
    source.play();
    source.pause();
    // A second pause of a voice already held sends nothing, so the list shows "pause 0" once for
    // this pair.
    source.pause();
    source.resume();
    source.pause();
    source.stop();  // a stop ends the hold: nothing to resume afterwards
    source.resume();
    EXPECT_FALSE(source.isPaused());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"play 0", "pause 0", "resume 0", "pause 0", "stop 0"}));
}

TEST_F(SoundFixture, PlayRestartsFromTheBeginning) {
    source.play();
    Time::realTime = 0.6;
    source.play();
    // The first play would have ended at 1.0; the second began at 0.6 and ends at 1.6.
    Time::realTime = 1.5;
    EXPECT_TRUE(source.isPlaying()) << "the second play runs its full second";
    Time::realTime = 1.6;
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playCount(), 2);
}

TEST_F(SoundFixture, PlayStopsThePreviousVoiceFirst) {
    recordOutput();
    source.play();
    source.play();
    source.stop();
    // No voice is left after the first stop, so this one must not reach the output.
    source.stop();
    EXPECT_EQ(calls, (std::vector<std::string>{"play 0", "stop 0", "play 1", "stop 1"}));
}

TEST_F(SoundFixture, ALoopPlaysUntilStopped) {
    source.loop = true;
    source.play();
    Time::realTime = 1e6;
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SoundFixture, AMissingClipIsOneLogLineAndNoSound) {
    source.clip = "nowhere";
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // Only plays that found their clip are counted.
    EXPECT_EQ(source.playCount(), 0);
    ASSERT_EQ(Log::recent().size(), 1u);
    EXPECT_NE(Log::recent()[0].find("\"nowhere\""), std::string::npos);
}

TEST_F(SoundFixture, AVoiceOfAnEarlierOutputIsNeverSentToTheNewOne) {
    source.play();
    // The new output is installed after play, so the source still holds a voice number of the old
    // one. Sent on, that number could stop an unrelated voice of the new output.
    recordOutput();
    EXPECT_FALSE(source.isPlaying());
    source.stop();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SoundFixture, TheVoiceStopsWhenItsNodeGoesAway) {
    recordOutput();
    SceneManager::unload();
    SceneManager::clearCatalogue();
    SceneManager::add("s", [](Scene& s) {
        s.root().addChild("destroyed").add<SoundSource>().clip = "second";
        s.root().addChild("unloaded").add<SoundSource>().clip = "second";
    });
    Scene& scene = SceneManager::loadNow("s");
    Node& destroyed = *scene.root().child("destroyed");
    // The order of these two plays fixes the voice numbers looked for below.
    destroyed.get<SoundSource>()->play();                        // voice 0
    scene.root().child("unloaded")->get<SoundSource>()->play();  // voice 1
    destroyed.destroy();
    Loop loop;
    // A frame is run before the stop of the destroyed node is looked for; the unload further down
    // is checked at once.
    loop.frame(Time::fixedDeltaTime);
    EXPECT_EQ(calls.back(), "stop 0");
    SceneManager::unload();
    EXPECT_EQ(calls.back(), "stop 1");
    SceneManager::clearCatalogue();
}

TEST(ClipLibrary, ClipsAreFoundByNameAndReplaced) {
    ClipLibrary::clear();
    AudioClip a;
    a.samples = {1, 2};
    ClipLibrary::add("hit", a);
    const AudioClip* hit = ClipLibrary::get("hit");
    ASSERT_NE(hit, nullptr);
    a.samples = {3};
    ClipLibrary::add("other", a);
    EXPECT_EQ(ClipLibrary::get("hit"), hit) << "adding clips keeps earlier ones in place";
    ClipLibrary::add("hit", a);
    // The earlier pointer shows the new samples, so replacing a clip keeps its address.
    EXPECT_EQ(hit->samples, std::vector<std::int16_t>{3});
    EXPECT_EQ(ClipLibrary::get("miss"), nullptr);
    ClipLibrary::clear();
    EXPECT_EQ(ClipLibrary::get("hit"), nullptr);
}

TEST(ClipLibrary, ARecipeIsMadeOnceOnItsFirstGet) {
    ClipLibrary::clear();
    int made = 0;
    ClipLibrary::addRecipe("music", [&made] {
        ++made;
        AudioClip c;
        c.samples = {7, 8, 9};
        return c;
    });
    EXPECT_TRUE(ClipLibrary::has("music"));
    // Asking has() finds the recipe but does not run it; the first get does.
    EXPECT_EQ(made, 0);
    const AudioClip* first = ClipLibrary::get("music");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->samples.size(), 3u);
    EXPECT_EQ(ClipLibrary::get("music"), first);
    EXPECT_EQ(made, 1);
    ClipLibrary::clear();
    EXPECT_FALSE(ClipLibrary::has("music"));
}

}  // namespace
