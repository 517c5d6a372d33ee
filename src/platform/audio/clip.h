#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A synthesised sound: mono 16-bit samples at `rate` Hz.
struct AudioClip {
    std::vector<std::int16_t> samples;
    int rate = 44100;
    float seconds() const { return rate > 0 ? static_cast<float>(samples.size()) / rate : 0; }
};

// Clips by name, made by the game's sound recipes.
class ClipLibrary {
public:
    static void add(const std::string& name, AudioClip clip);
    // A clip made on its first get(): synthesis stays off the launch path for sounds that the
    // first scene does not play.
    static void addRecipe(const std::string& name, std::function<AudioClip()> recipe);
    // Starts making a recipe's clip on a thread of its own; get() then waits for it if it is not
    // done yet. For a long clip needed soon, such as the first scene's music: it is made while
    // the window opens instead of before the first frame.
    static void makeInBackground(const std::string& name);
    // Makes every clip still a recipe, one after another on one thread of its own, so that no
    // sound is synthesised on the caller's thread when it first plays (the first charge of a
    // fight would otherwise stall its frame). A clip asked for before that thread reaches it is
    // made by the caller at once, not queued behind the others. The browser build has no threads:
    // there clips stay made on their first get().
    static void makeRestInBackground();
    // The same, made now on the caller's thread.
    static void makeRest();
    static bool has(const std::string& name);
    static const AudioClip* get(const std::string& name);
    static void clear();
};

}  // namespace engine
