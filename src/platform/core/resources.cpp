/*
 * Maps paths to builders and names to sprites for the whole process; a clone runs its builder
 * anew, then is named, woken and only then attached.
 */
#include "platform/core/resources.h"

#include "platform/core/log.h"

namespace engine {

std::unordered_map<std::string, Resources::TemplateBuilder>& Resources::templates() {
    // Built on first use, so static initialisers in other files can already register.
    static std::unordered_map<std::string, TemplateBuilder> t;
    return t;
}

std::unordered_map<std::string, Sprite>& Resources::sprites() {
    static std::unordered_map<std::string, Sprite> s;
    return s;
}

void Resources::addTemplate(std::string path, TemplateBuilder builder) {
    templates()[std::move(path)] = std::move(builder);
}

bool Resources::hasTemplate(const std::string& path) {
    return templates().count(path) > 0;
}

std::unique_ptr<Node> Resources::instantiate(const std::string& path) {
    auto it = templates().find(path);
    if (it == templates().end()) {
        Log::line("no object template \"" + path + "\"");
        return nullptr;
    }
    auto root = it->second();
    const auto slash = path.rfind('/');
    // Without a slash the whole path is the name; "Pre/a" gives "a".
    root->setName(slash == std::string::npos ? path : path.substr(slash + 1));
    awakeTree(*root);
    return root;
}

Node* Resources::spawn(const std::string& path, Node& parent, std::optional<Vec3> localPosition) {
    auto root = instantiate(path);
    if (!root) return nullptr;
    // awake() has already run, without a parent and at the template's own position.
    if (localPosition) root->position = *localPosition;
    return &parent.addChild(std::move(root));
}

void Resources::addSprite(std::string name, Sprite sprite) {
    sprites()[std::move(name)] = std::move(sprite);
}

const Sprite* Resources::sprite(const std::string& name) {
    auto it = sprites().find(name);
    // Later insertions leave this pointer valid; adding the name again overwrites the sprite
    // behind it, and clear() ends it.
    return it == sprites().end() ? nullptr : &it->second;
}

void Resources::clearTemplates() {
    templates().clear();
}

void Resources::clear() {
    templates().clear();
    sprites().clear();
}

}  // namespace engine
