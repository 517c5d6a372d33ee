#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/shape.h"

namespace engine {

// The resource catalogue: object templates ("Pre/..." paths) built from code, and sprites by name.
class Resources {
public:
    // Builds the template's node tree; the returned root carries the template's settings.
    using TemplateBuilder = std::function<std::unique_ptr<Node>()>;

    static void addTemplate(std::string path, TemplateBuilder builder);
    static bool hasTemplate(const std::string& path);
    // Clones the template: builds it, names the root after the last part of the path, and wakes
    // it (awake() sees the template's settings). Null, with a log line, when the path is unknown.
    static std::unique_ptr<Node> instantiate(const std::string& path);
    // Clones the template and attaches it under `parent` with `localPosition` as its local
    // position (the template's own local placement when none is given). Null when unknown.
    static Node* spawn(const std::string& path, Node& parent,
                       std::optional<Vec3> localPosition = std::nullopt);

    static void addSprite(std::string name, Sprite sprite);
    static const Sprite* sprite(const std::string& name);

    static void clear();
    // Forgets the templates only, keeping the sprites.
    static void clearTemplates();

private:
    static std::unordered_map<std::string, TemplateBuilder>& templates();
    static std::unordered_map<std::string, Sprite>& sprites();
};

}  // namespace engine
