#include "platform/sdl/mixer_audio_out.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace engine::sdl {
namespace {

AudioClip tone(float seconds) {
    AudioClip clip;
    clip.rate = 22050;  // not the device rate: the chunk has to be converted
    clip.samples.assign(static_cast<std::size_t>(seconds * clip.rate), 1000);
    return clip;
}

// SDL's dummy audio driver consumes sound in real time, as a device would.
class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        out = MixerAudioOut::open();
        if (!out) GTEST_SKIP() << "no audio driver";
    }
    std::unique_ptr<MixerAudioOut> out;
};

TEST_F(MixerAudio, VoicesPlayStopAndEnd) {
    const AudioClip loop = tone(0.1f), blip = tone(0.05f);
    const int looping = out->play(loop, true, 0.5f);
    const int once = out->play(blip, false, 1);
    ASSERT_GT(looping, 0);
    ASSERT_GT(once, 0);
    EXPECT_NE(looping, once);
    EXPECT_TRUE(out->isPlaying(looping));
    out->stop(looping);
    EXPECT_FALSE(out->isPlaying(looping));
    for (int waited = 0; out->isPlaying(once) && waited < 3000; waited += 10) SDL_Delay(10);
    EXPECT_FALSE(out->isPlaying(once));
}

TEST_F(MixerAudio, AVoiceKnowsWhenItsChannelMovedOnToAnotherSound) {
    const AudioClip clip = tone(0.5f);
    const int first = out->play(clip, false, 1);
    out->stop(first);
    const int second = out->play(clip, true, 1);  // most likely on the same channel
    EXPECT_FALSE(out->isPlaying(first));
    out->stop(first);  // must not cut the new sound
    EXPECT_TRUE(out->isPlaying(second));
    EXPECT_FALSE(out->isPlaying(-1));
    EXPECT_EQ(out->play(AudioClip{}, false, 1), -1);
}

TEST_F(MixerAudio, PausedVoicesStillCountAsPlaying) {
    // Long enough that a loaded machine still pauses it before it ends, short enough that it
    // would have ended during the wait had the pause not held it.
    const AudioClip clip = tone(0.3f);
    const int voice = out->play(clip, false, 1);
    out->pauseAll(true);
    SDL_Delay(600);
    EXPECT_TRUE(out->isPlaying(voice));
    out->pauseAll(false);
}

}  // namespace
}  // namespace engine::sdl
