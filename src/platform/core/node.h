#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/block_pool.h"
#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/component_hooks.h"
#include "platform/core/math.h"

namespace engine {

class Scene;
class Tweens;

// Shared by a node and every handle to it; cleared when the node goes away.
struct NodeLife {
    Node* node = nullptr;
};

// A weak reference to a node. get() (and the bool test) reads null once the node has been removed
// from memory, at the end of the step that destroyed it; alive() turns false already when
// destroy() is called on the node or one of its parents, so a handle can tell a node on its way
// out from a live one while the memory is still valid.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(std::shared_ptr<NodeLife> life) : life_(std::move(life)) {}
    Node* get() const { return life_ ? life_->node : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Node* operator->() const { return get(); }
    // In memory and not marked for removal.
    bool alive() const;

private:
    std::shared_ptr<NodeLife> life_;
};

class Node : public Pooled {
public:
    using NodeList = std::vector<std::unique_ptr<Node>, PoolAllocator<std::unique_ptr<Node>>>;
    using ComponentList =
        std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Whether the tag is `t`; the lengths are compared first, so most tests never read the bytes.
    bool hasTag(std::string_view t) const { return std::string_view(tag) == t; }

    bool activeSelf() const { return active_; }
    void setActive(bool active);
    // Active with all its parents.
    bool activeInHierarchy() const { return lineage().active; }

    // Local transform: position, rotation about z in degrees, scale.
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);
    Vec2 worldScale() const;
    float worldRotation() const;
    Vec3 localToWorld(Vec3 local) const;
    Vec3 worldToLocal(Vec3 world) const;

    Node* parent() const { return parent_; }
    const NodeList& children() const { return children_; }
    // Tree changes while the scene walks its tree (a step, a frame update, the pre-draw starts,
    // the removals): adding is allowed, and the new nodes are first visited by the next pass;
    // destroy() is deferred; reparent() moves at once within the scene, and the moved node keeps
    // its place in the running pass; detach() is refused, since it would hand the caller a node
    // the pass still points to. A refusal names the node and aborts.

    // Attaches `child` (which must have no parent) as the last child. With keepWorld the world
    // position is kept by rewriting the local one; otherwise the local transform stays.
    Node& addChild(std::unique_ptr<Node> child, bool keepWorld = false);
    // A new empty child.
    Node& addChild(std::string name);
    // Takes `child` out of the tree and hands it over; null when it is not a child of this node.
    std::unique_ptr<Node> detach(Node& child);
    // Moves this node to the end of `newParent`'s children, keeping its local transform or, with
    // keepWorld, its world position. Refused for a node marked for removal, for a move below
    // itself, and, while its scene walks the tree, for a move out of that scene.
    void reparent(Node& newParent, bool keepWorld = false);

    // Direct child by name, then any descendant by name (depth first), or null.
    Node* child(std::string_view name) const;
    Node* findDeep(std::string_view name) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c), hooks::of<T>());
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = componentCast<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren() const {
        if (auto* t = get<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* getInParents() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->get<T>()) return t;
        return nullptr;
    }
    const ComponentList& components() const { return components_; }
    // The hooks that any of its components replaces (see Component::hooks()).
    std::uint8_t componentHooks() const { return hooks_; }
    // The hooks of its component at `i`; for the first few, read without touching the component,
    // so that a pass looking for the one that listens does not wait on each.
    std::uint8_t hooksOf(std::size_t i) const {
        return i < kKeptHooks ? keptHooks_[i] : components_[i]->hooks();
    }

    // Removal is deferred to the end of the current step; the node and its subtree stay valid
    // (and are skipped by later passes) until then.
    void destroy();
    bool destroyed() const { return destroyed_; }
    bool destroyedInHierarchy() const { return lineage().destroyed; }

    NodeRef ref() const { return NodeRef(life_); }
    // The scene whose root this node hangs under, or null for a detached tree.
    Scene* scene() const { return lineage().scene; }
    // Slash-separated path of names from the root, for messages.
    std::string path() const;

    // Changes whenever a tree anywhere changes shape: a node added, moved, detached, switched on
    // or off, destroyed or removed, or a component added. What is worked out from a tree's shape
    // holds while this stays the same.
    static std::uint64_t treeVersion() { return treeVersion_; }

private:
    friend class Scene;
    friend class Tweens;
    // What a node inherits from its parents, kept until a change above it. A node knows it only
    // while its parent does, so forgetting stops where nothing is known.
    struct Lineage {
        bool known = false;
        bool active = true;
        bool destroyed = false;
        Scene* scene = nullptr;
    };
    const Lineage& lineage() const {
        if (!lineage_.known) learnLineage();
        return lineage_;
    }
    void learnLineage() const;
    // Forgets the lineage of this node and of every node below.
    void forgetLineage();
    static void reshaped() { ++treeVersion_; }
    void attachComponent(std::unique_ptr<Component> c, std::uint8_t hooks);
    // Marks every parent as holding a destroyed node below, for the removals to find.
    void markDoomedAbove();
    // Adds `delta` to the stepping count of this node and of every parent.
    void addStepping(int delta);
    bool isAncestorOf(const Node& n) const;
    // Tells the scene, if any, that its next removals have a walk to do.
    void noteRemovals() const;
    [[noreturn]] void refuse(std::string_view what) const;

    // Laid out for the passes over a crowd. After the transform come what the walks up the tree
    // read (flags, parent), then what trigger delivery and the live walk read (lineage, hooks,
    // components); the rest, and the tag, after them.
    bool active_ = true;
    bool destroyed_ = false;
    bool destroyNotified_ = false;  // onDestroy() ran for its components
    // A destroyed node may be below, so the removals look inside. Cleared by the removals' walk.
    bool doomedBelow_ = false;
    // Components in its subtree (its own included) not started yet or with a per-step hook: a
    // step has nothing to call below a node without any.
    int stepping_ = 0;
    // Tweens aimed at this node and still listed: pausing a node with none costs nothing.
    int tweenCount_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on the root of a scene only
    mutable Lineage lineage_;
    std::uint8_t hooks_ = 0;
    static constexpr std::size_t kKeptHooks = 8;
    std::array<std::uint8_t, kKeptHooks> keptHooks_{};  // of its first components
    ComponentList components_;
    NodeList children_;
    std::string name_;
    std::shared_ptr<NodeLife> life_;

    static inline std::uint64_t treeVersion_ = 1;

public:
    // Last in memory, with the other fields the passes seldom read.
    std::string tag;
};

// Calls awake() on every component of the tree that has not woken yet, parents first.
void awakeTree(Node& root);

}  // namespace engine
