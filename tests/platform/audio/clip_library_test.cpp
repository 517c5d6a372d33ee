#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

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

// Every recipe left is made once, on one worker; a clip asked for before the worker reaches it is
// made by the caller at once instead of waiting behind the others.
TEST(ClipLibraryTest, TheRestIsMadeOnAWorkerAndWhatIsAskedForFirstIsNotQueued) {
    ClipLibrary::clear();
    ClipLibrary::add("ready", ramp(3));
    std::atomic<bool> held{false}, released{false};
    // Every key is in place before the worker starts: the threads only write the values.
    std::map<std::string, std::atomic<int>> made;
    std::map<std::string, std::thread::id> madeOn;
    const auto recipe = [&](const std::string& name, int length, bool holds) {
        made[name] = 0;
        madeOn[name] = {};
        ClipLibrary::addRecipe(name, [&, name, length, holds] {
            held = held || holds;
            while (holds && !released) std::this_thread::yield();
            ++made[name];
            madeOn[name] = std::this_thread::get_id();
            return ramp(length);
        });
    };
    recipe("a_first", 10, true);  // the worker starts here and holds
    recipe("b_next", 20, false);
    recipe("c_last", 30, false);
    ClipLibrary::makeRestInBackground();
    while (!held) std::this_thread::yield();
    EXPECT_TRUE(ClipLibrary::has("c_last"));
    const AudioClip* last = ClipLibrary::get("c_last");  // would hang if it waited its turn
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->samples.size(), 30u);
    EXPECT_EQ(madeOn["c_last"], std::this_thread::get_id());
    released = true;
    for (const auto& [name, length] : {std::pair{"a_first", 10u}, {"b_next", 20u}}) {
        const AudioClip* clip = ClipLibrary::get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->samples.size(), length) << name;
    }
    EXPECT_NE(madeOn["a_first"], std::this_thread::get_id());
    EXPECT_EQ(ClipLibrary::get("ready")->samples.size(), 3u);
    ClipLibrary::clear();  // joins the worker
    for (const auto& [name, count] : made) EXPECT_EQ(count.load(), 1) << name;
}

// Made now, on the caller: nothing is left a recipe.
TEST(ClipLibraryTest, MakeRestLeavesNoRecipe) {
    ClipLibrary::clear();
    int made = 0;
    for (const char* name : {"x", "y"})
        ClipLibrary::addRecipe(name, [&made] {
            ++made;
            return ramp(4);
        });
    ClipLibrary::makeRest();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(ClipLibrary::get("x")->samples.size(), 4u);
    EXPECT_EQ(made, 2);
    ClipLibrary::clear();
}

}  // namespace
}  // namespace engine
