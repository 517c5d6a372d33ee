#include "platform/audio/clip.h"

#include <map>

namespace engine {

namespace {
// A map keeps the clips where they are, so pointers from get() stay valid until clear().
std::map<std::string, AudioClip>& clips() {
    static std::map<std::string, AudioClip> c;
    return c;
}
}  // namespace

void ClipLibrary::add(const std::string& name, AudioClip clip) {
    clips()[name] = std::move(clip);
}

const AudioClip* ClipLibrary::get(const std::string& name) {
    auto it = clips().find(name);
    return it == clips().end() ? nullptr : &it->second;
}

void ClipLibrary::clear() {
    clips().clear();
}

}  // namespace engine
