#include "platform/audio/clip.h"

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
}  // namespace

void ClipLibrary::add(const std::string& name, AudioClip clip) {
    recipes().erase(name);
    clips()[name] = std::move(clip);
}

void ClipLibrary::addRecipe(const std::string& name, std::function<AudioClip()> recipe) {
    clips().erase(name);
    recipes()[name] = std::move(recipe);
}

bool ClipLibrary::has(const std::string& name) {
    return clips().count(name) > 0 || recipes().count(name) > 0;
}

const AudioClip* ClipLibrary::get(const std::string& name) {
    if (auto it = clips().find(name); it != clips().end()) return &it->second;
    auto recipe = recipes().find(name);
    if (recipe == recipes().end()) return nullptr;
    AudioClip made = recipe->second();
    recipes().erase(recipe);
    return &clips().emplace(name, std::move(made)).first->second;
}

void ClipLibrary::clear() {
    clips().clear();
    recipes().clear();
}

}  // namespace engine
