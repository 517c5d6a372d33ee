#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/node.h"

namespace engine {

class Scene;

// Where a system's fixed step runs within the scene's step (see Scene).
enum class StepPhase {
    Simulate,  // physics and its trigger callbacks
    Tween,     // tweens and delays, and their on-complete
    Record,    // keeps what the step left, for drawing between steps; changes nothing
};

// A per-scene service stepped by the scene (physics, tweens). Within a phase, systems run in the
// order they were first asked for.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual StepPhase phase() const { return StepPhase::Simulate; }
    virtual void fixedStep(Scene& /*scene*/, float /*dt*/) {}
    // On the frame clock: housekeeping and decorative motion only, never what the rules wait on.
    virtual void frameUpdate(Scene& /*scene*/, float /*scaledDt*/) {}
};

// A loaded scene: a named root node plus its systems. One fixed step runs these phases in order,
// over the components of the nodes that are active and live when the step begins:
//   1. starts    pending start() calls
//   2. updates   fixedUpdate() of every started component
//   3. simulate  the StepPhase::Simulate systems: physics, then its trigger callbacks
//   4. animate   animate(dt) of the same components: animation time and "complete" events
//   5. tween     the StepPhase::Tween systems: tweens and delays, then their on-complete
//   6. record    the StepPhase::Record systems: where things stood, for drawing between steps
//   7. removals  nodes marked destroyed leave the tree; onDestroy() runs once per component
// A component skips the phases after its node is destroyed or switched off. Nodes added during a
// step are first visited by the next one, after their start(). The whole step, a frame update,
// prepareDraw() and the removals count as walks of the tree, which guard it (see Node).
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
    // The frame clock's turn: the systems' frame updates, then the removals.
    void frameUpdate(float scaledDt);
    // Runs every pending start(), including those of nodes that these start() calls add or
    // show, so that the frame drawn next shows no node before its start(). Call before drawing.
    void prepareDraw();
    // Removes every node marked destroyed, calling onDestroy() on its components.
    void flushDestroyed();
    // True while a phase walks the tree; see Node for what may change meanwhile.
    bool walking() const { return walks_ > 0; }

    // Every component of active, live nodes, in tree order (parents first).
    template <class T>
    std::vector<T*> activeComponents() {
        std::vector<T*> out;
        collect<T>(*root_, out);
        return out;
    }

private:
    friend class Node;
    template <class T>
    void collect(Node& n, std::vector<T*>& out) {
        if (!n.activeSelf() || n.destroyed()) return;
        for (auto& c : n.components())
            if (auto* t = componentCast<T>(*c)) out.push_back(t);
        for (auto& ch : n.children()) collect<T>(*ch, out);
    }
    class Walk;
    // onDestroy() on every component below `n` (included) not yet told; true when it told any.
    static bool notifyDestroy(Node& n);
    // notifyDestroy() again while hooks add nodes below the dying one, which must hear too.
    static void tellDestroyed(Node& dying);
    // Removes the destroyed nodes below `n`; true when it removed any.
    bool removeDestroyed(Node& n);
    // Takes the told destroyed children of `parent` out in one pass, keeping the others' order.
    void compactChildren(Node& parent);
    void collectLive(Node& n);
    // Lists the live components that a pass may have to call, unless the list still holds.
    void collect();
    // start() on the collected components not started yet; returns how many started.
    int startCollected();
    // collect(), then startCollected().
    int startPending();
    // `hook` on each collected component that started, replaces `replaced` and is not benched.
    template <class Hook>
    void eachStarted(std::uint8_t replaced, Hook hook);
    void stepSystems(StepPhase phase, float dt);

    // The components live at the start of the pass that may have a hook to run, reused so a
    // steady scene allocates nothing; built at tree version collectedAt_.
    std::vector<Component*> scratch_;
    std::uint64_t collectedAt_ = 0;
    // The tree version at which every live component had started: no start() is pending.
    std::uint64_t settledAt_ = 0;
    // A node was destroyed or joined the tree since the last removals: a walk may find work.
    bool removalsDue_ = false;
    // The removed nodes of one parent between leaving the tree and being freed, reused likewise.
    std::vector<std::unique_ptr<Node>> graveyard_;
    int walks_ = 0;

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
    // A load was asked for and waits for the end of the frame.
    static bool loadPending();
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
