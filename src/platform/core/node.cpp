/*
 * Keeps the tree of nodes: a parent owns its children, and a node's position is local to its
 * parent, so world values are composed by walking up. Each node caches what it inherits from above
 * (active, destroyed, scene) until forgetLineage() drops it, while stepping_ counts are added up
 * through the ancestors; code that moves a subtree must keep both right. destroy() only marks the
 * node, its ancestors and the scene, and the removal itself comes later. A tree change that breaks
 * the rules ends the process through refuse().
 */
#include "platform/core/node.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "platform/core/scene.h"

namespace engine {

namespace {
struct Turn {
    float c, s;
};

// cos and sin of `degrees`; an unturned node (the most of them) skips the library calls with the
// very values they give: cos(+-0) = 1, sin(+-0) = +-0.
Turn turnOf(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    if (r == 0) return {1, r};
    return {std::cos(r), std::sin(r)};
}

// Scales, then turns, then shifts; undoLocal takes the same steps backwards. With scale 2,
// rotation 90 and position (1, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (1, 2).
Vec3 applyLocal(const Node& n, Vec3 p) {
    const auto [c, s] = turnOf(n.rotation);
    const float x = p.x * n.scale.x, y = p.y * n.scale.y;
    return {n.position.x + x * c - y * s, n.position.y + x * s + y * c,
            n.position.z + p.z * n.scale.z};
}

Vec3 undoLocal(const Node& n, Vec3 p) {
    const auto [c, s] = turnOf(-n.rotation);
    const float dx = p.x - n.position.x, dy = p.y - n.position.y;
    const float x = dx * c - dy * s, y = dx * s + dy * c;
    // A zero scale flattens its axis and has no inverse; 0 stands in for an infinity or NaN.
    auto safeDiv = [](float v, float d) { return d != 0 ? v / d : 0.0f; };
    return {safeDiv(x, n.scale.x), safeDiv(y, n.scale.y), safeDiv(p.z - n.position.z, n.scale.z)};
}
}  // namespace

bool NodeRef::alive() const {
    const Node* n = get();
    return n && !n->destroyedInHierarchy();
}

Node::Node(std::string name)
    : name_(std::move(name)), life_(std::allocate_shared<NodeLife>(PoolAllocator<NodeLife>{})) {
    life_->node = this;
}

Node::~Node() {
    // Cleared first, so whoever shares the life block while children and components are torn down
    // finds null, not a half-destroyed node.
    life_->node = nullptr;
    children_.clear();
    components_.clear();
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    forgetLineage();
    reshaped();
}

void Node::learnLineage() const {
    Lineage l{true, active_, destroyed_, scene_};
    if (parent_) {
        const Lineage& up = parent_->lineage();
        l.active = active_ && up.active;
        l.destroyed = destroyed_ || up.destroyed;
        // Only a root's own scene_ counts; a node with a parent takes the parent's answer.
        l.scene = up.scene;
    }
    lineage_ = l;
}

void Node::forgetLineage() {
    // A node learns its lineage through its parent's, so below one that knows nothing there is
    // nothing to forget.
    if (!lineage_.known) return;
    lineage_.known = false;
    for (auto& c : children_) c->forgetLineage();
}

Vec3 Node::localToWorld(Vec3 local) const {
    Vec3 p = local;
    for (const Node* n = this; n; n = n->parent_) p = applyLocal(*n, p);
    return p;
}

Vec3 Node::worldToLocal(Vec3 world) const {
    // The root's level is undone first; the recursion keeps the chain off the heap.
    return undoLocal(*this, parent_ ? parent_->worldToLocal(world) : world);
}

Vec3 Node::worldPosition() const {
    return parent_ ? parent_->localToWorld(position) : position;
}

void Node::setWorldPosition(Vec3 world) {
    // position is in the parent's space, so the parent undoes the chain, not this node.
    position = parent_ ? parent_->worldToLocal(world) : world;
}

Vec2 Node::worldScale() const {
    Vec2 s{1, 1};
    for (const Node* n = this; n; n = n->parent_) s = {s.x * n->scale.x, s.y * n->scale.y};
    return s;
}

float Node::worldRotation() const {
    float r = 0;
    // The sum is not wrapped: 270 under 180 gives 450.
    for (const Node* n = this; n; n = n->parent_) r += n->rotation;
    return r;
}

Node& Node::addChild(std::unique_ptr<Node> child, bool keepWorld) {
    // Before it joins, the child's position is its world position; keepWorld expresses that same
    // point under this node.
    const Vec3 world = child->position;
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    addStepping(ref.stepping_);
    ref.forgetLineage();
    reshaped();
    if (keepWorld) ref.setWorldPosition(world);
    // Marks made while the subtree was detached stopped at its own root and had no scene to reach,
    // so they are made again from here.
    if (ref.destroyed_ || ref.doomedBelow_) {  // destroyed before it joined
        ref.markDoomedAbove();
        ref.noteRemovals();
    }
    return ref;
}

Node& Node::addChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

namespace {
bool inWalkedScene(const Node& n) {
    const Scene* s = n.scene();
    return s && s->walking();
}
}  // namespace

// Hands ownership to the caller, or returns null when `child` is not a direct child of this node.
std::unique_ptr<Node> Node::detach(Node& child) {
    if (inWalkedScene(*this)) child.refuse("detached while the scene walks its tree");
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    addStepping(-owned->stepping_);
    owned->forgetLineage();
    reshaped();
    return owned;
}

void Node::reparent(Node& newParent, bool keepWorld) {
    if (destroyedInHierarchy()) refuse("moved while marked for removal");
    // A node below itself would close a ring in which a walk up parent_ never ends.
    if (this == &newParent || isAncestorOf(newParent)) refuse("moved below itself");
    if (!parent_) refuse("moved without a parent: a root or a detached tree cannot move");
    if (inWalkedScene(*this) && newParent.scene() != scene())
        refuse("moved out of its scene while the scene walks its tree");
    // Read before the parent changes. Only the place is kept: rotation and scale stay as local
    // values and so follow the new parent.
    const Vec3 world = worldPosition();
    // Its siblings close ranks, so a removal walk under way may pass one by: it walks again.
    markDoomedAbove();
    noteRemovals();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // The old ancestors give up this subtree's count here; addChild adds it to the new ones and
    // drops the cached lineage.
    parent_->addStepping(-stepping_);
    parent_ = nullptr;
    newParent.addChild(std::move(self));
    if (keepWorld) setWorldPosition(world);
}

bool Node::isAncestorOf(const Node& n) const {
    for (const Node* p = n.parent_; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::refuse(std::string_view what) const {
    // Straight to standard error: the log may be muted, and the process ends here.
    std::fprintf(stderr, "tree change refused: node \"%s\" %.*s\n", path().c_str(),
                 static_cast<int>(what.size()), what.data());
    std::abort();
}

Node* Node::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::findDeep(std::string_view name) const {
    // The direct children are all tried before going deeper, so a match here wins over one of the
    // same name inside an earlier sibling.
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    for (auto& c : children_)
        if (auto* found = c->findDeep(name)) return found;
    return nullptr;
}

void Node::attachComponent(std::unique_ptr<Component> c, std::uint8_t hooks) {
    c->owner_ = this;
    c->hooks_ = hooks;
    hooks_ |= hooks;
    // The size before the push is the new component's index, so keptHooks_ lines up with
    // components_ for the first kKeptHooks of them.
    if (components_.size() < kKeptHooks) keptHooks_[components_.size()] = hooks;
    components_.push_back(std::move(c));
    addStepping(1);  // not started yet
    reshaped();
}

void Node::addStepping(int delta) {
    if (delta == 0) return;
    for (Node* n = this; n; n = n->parent_) n->stepping_ += delta;
}

void Node::destroy() {
    // A repeated call leaves the cached state alone but still renews the marks above.
    if (!destroyed_) {
        forgetLineage();
        reshaped();
    }
    destroyed_ = true;
    markDoomedAbove();
    noteRemovals();
}

void Node::markDoomedAbove() {
    // All the way up, never stopping at a marked parent: the removals clear a parent's mark
    // before they look below it, and a hook may destroy a node below it meanwhile.
    for (Node* p = parent_; p; p = p->parent_) p->doomedBelow_ = true;
}

void Node::noteRemovals() const {
    // A tree without a scene has nobody to tell; addChild calls this again when it joins one.
    if (Scene* s = scene()) s->removalsDue_ = true;
}

std::string Node::path() const {
    std::string p = name_;
    // Stops short of the root, so B under A under the root reads "A/B"; the root itself reads as
    // its own name.
    for (const Node* n = parent_; n && n->parent_; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

void awakeTree(Node& root) {
    // awake() may add components or children; iterate by index.
    for (std::size_t i = 0; i < root.components().size(); ++i) {
        Component& c = *root.components()[i];
        if (c.awoken_) continue;
        // Set before the call, so an awake() that leads back to this tree does not wake the
        // component twice.
        c.awoken_ = true;
        c.awake();
    }
    // A node's components wake before its children's, and children added by those awake() calls
    // are reached in this same pass.
    for (std::size_t i = 0; i < root.children().size(); ++i) awakeTree(*root.children()[i]);
}

}  // namespace engine
