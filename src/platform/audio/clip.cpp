#include "platform/audio/clip.h"

#include <future>
#include <map>

namespace engine {

namespace {
// A map keeps the clips where they are, so pointers from get() stay valid until clear().
std::map<std::string, AudioClip>& clips() {
    static std::map<std::string, AudioClip> c;
    return c;
}
std::map<std::string, std::function<AudioClip()>>& recipes() {
    static std::map<std::string, std::function<AudioClip()>> r;
    return r;
}
// Clips being made on other threads; only the recipe runs there, the maps stay on the caller's.
std::map<std::string, std::future<AudioClip>>& making() {
    static std::map<std::string, std::future<AudioClip>> m;
    return m;
}

// The browser build has no threads: there a clip asked for early is made when first played.
#ifdef __EMSCRIPTEN__
constexpr auto kMaking = std::launch::deferred;
#else
constexpr auto kMaking = std::launch::async;
#endif
}  // namespace

void ClipLibrary::add(const std::string& name, AudioClip clip) {
    recipes().erase(name);
    making().erase(name);
    clips()[name] = std::move(clip);
}

void ClipLibrary::addRecipe(const std::string& name, std::function<AudioClip()> recipe) {
    clips().erase(name);
    making().erase(name);
    recipes()[name] = std::move(recipe);
}

void ClipLibrary::makeInBackground(const std::string& name) {
    auto recipe = recipes().find(name);
    if (recipe == recipes().end()) return;
    making()[name] = std::async(kMaking, std::move(recipe->second));
    recipes().erase(recipe);
}

bool ClipLibrary::has(const std::string& name) {
    return clips().count(name) > 0 || recipes().count(name) > 0 || making().count(name) > 0;
}

const AudioClip* ClipLibrary::get(const std::string& name) {
    if (auto it = clips().find(name); it != clips().end()) return &it->second;
    if (auto it = making().find(name); it != making().end()) {
        AudioClip made = it->second.get();
        making().erase(it);
        return &clips().emplace(name, std::move(made)).first->second;
    }
    auto recipe = recipes().find(name);
    if (recipe == recipes().end()) return nullptr;
    AudioClip made = recipe->second();
    recipes().erase(recipe);
    return &clips().emplace(name, std::move(made)).first->second;
}

void ClipLibrary::clear() {
    making().clear();  // waits for any clip still being made
    clips().clear();
    recipes().clear();
}

}  // namespace engine
