#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/audio/clip.h"

namespace engine {
namespace {

AudioClip ramp(int length) {
    AudioClip c;
    for (int i = 0; i < length; ++i) c.samples.push_back(static_cast<std::int16_t>(i));
    return c;
}

// A clip made on another thread is the clip the recipe makes, made once, wherever it is asked
// for from; what replaces the recipe before it is asked for wins.
TEST(ClipLibraryTest, ClipsMadeInTheBackgroundAreTheRecipesOwn) {
    struct Case {
        const char* what;
        bool background;
        bool replacedAfter;
        std::size_t length;  // of the clip get() gives
    };
    const Case cases[] = {
        {"made when first asked for", false, false, 300},
        {"made on another thread", true, false, 300},
        {"replaced while being made", true, true, 5},
    };
    for (const Case& c : cases) {
        ClipLibrary::clear();
        std::atomic<int> made{0};
        ClipLibrary::addRecipe("music", [&made] {
            ++made;
            return ramp(300);
        });
        if (c.background) ClipLibrary::makeInBackground("music");
        EXPECT_TRUE(ClipLibrary::has("music")) << c.what;
        if (c.replacedAfter) ClipLibrary::add("music", ramp(5));
        const AudioClip* clip = ClipLibrary::get("music");
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_EQ(clip->samples.size(), c.length) << c.what;
        EXPECT_EQ(ClipLibrary::get("music"), clip) << c.what;
        EXPECT_EQ(clip->samples.back(), static_cast<std::int16_t>(c.length - 1)) << c.what;
        EXPECT_LE(made.load(), 1) << c.what;
    }
    ClipLibrary::makeInBackground("no such clip");
    EXPECT_FALSE(ClipLibrary::has("no such clip"));
    ClipLibrary::clear();
}

}  // namespace
}  // namespace engine
