#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/node.h"

namespace engine {

class Scene;

// A per-scene service stepped by the loop (physics, tweens). Systems run in the order they were
// first asked for.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void fixedStep(Scene& /*scene*/, float /*dt*/) {}
    virtual void frameUpdate(Scene& /*scene*/, float /*scaledDt*/) {}
};

// A loaded scene: a named root node plus its systems. One fixed step runs these phases in order:
// pending start() calls, fixedUpdate() of every active component, the systems' fixed steps
// (physics and its trigger callbacks), then the removal of destroyed nodes.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    template <class T>
    T& system() {
        auto key = std::type_index(typeid(T));
        for (auto& [k, s] : systems_)
            if (k == key) return static_cast<T&>(*s);
        systems_.emplace_back(key, std::make_unique<T>());
        return static_cast<T&>(*systems_.back().second);
    }

    void fixedStep(float dt);
    void frameUpdate(float scaledDt);
    // Runs start() on components of active nodes that have not started yet.
    void runPendingStarts();
    // Removes every node marked destroyed, calling onDestroy() on its components.
    void flushDestroyed();

    // Every component of active, live nodes, in tree order (parents first).
    template <class T>
    std::vector<T*> activeComponents() {
        std::vector<T*> out;
        collect<T>(*root_, out);
        return out;
    }

private:
    template <class T>
    void collect(Node& n, std::vector<T*>& out) {
        if (!n.activeSelf() || n.destroyed()) return;
        for (auto& c : n.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : n.children()) collect<T>(*ch, out);
    }
    // Removes the destroyed nodes below `n`; true when it removed any.
    bool removeDestroyed(Node& n);
    void collectLive(Node& n);
    void startCollected();

    // Reused every step so that a steady scene allocates nothing.
    std::vector<Component*> scratch_;

    std::string name_;
    std::unique_ptr<Node> root_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

// Scenes are built from code by name. load() is deferred: the loop swaps scenes at the end of the
// frame, so a button handler may ask for a new scene without pulling the floor from under itself.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void add(std::string name, Builder builder);
    static bool has(const std::string& name);
    static void load(std::string name);
    // The live scene, or null before the first load.
    static Scene* current();
    // Performs a pending load. Returns true when a new scene is now current.
    static bool applyPendingLoad();
    // Builds and installs a scene at once (start-up and tests).
    static Scene& loadNow(const std::string& name);
    static void unload();
    static void clearCatalogue();

private:
    static std::map<std::string, Builder>& builders();
    static std::unique_ptr<Scene>& live();
    static std::string& pending();
};

}  // namespace engine
