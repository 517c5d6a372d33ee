#include "platform/core/scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/clock_holds.h"
#include "platform/core/log.h"

namespace engine {

// Marks the scene as walking its tree for as long as it lives; walks may nest.
class Scene::Walk {
public:
    explicit Walk(Scene& scene) : scene_(scene) { ++scene_.walks_; }
    ~Walk() { --scene_.walks_; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    Scene& scene_;
};

namespace {
constexpr int kSettlePasses = 8;  // start() and onDestroy() chains deeper than this wait a step

// Its node is on its way out or switched off: the component sits this phase out.
bool benched(const Component& c) {
    return c.node().destroyedInHierarchy() || !c.node().activeInHierarchy();
}

// A large scene's components and their nodes are far from the cache by the time a pass reaches
// them: the pass over `all` at `i` asks for those a few places ahead.
void prefetchAhead(const std::vector<Component*>& all, std::size_t i) {
    constexpr std::size_t kComponentsAhead = 8, kNodesAhead = 4;
    if (i + kComponentsAhead < all.size()) __builtin_prefetch(all[i + kComponentsAhead]);
    if (i + kNodesAhead < all.size()) __builtin_prefetch(&all[i + kNodesAhead]->node());
}

// Once started, a component that replaces neither per-step hook has nothing to do in a step.
bool stepped(const Component& c) {
    return !c.started() || (c.hooks() & (Component::kFixedUpdate | Component::kAnimate)) != 0;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
    root_->scene_ = this;
    root_->forgetLineage();
    Node::reshaped();
}

Scene::~Scene() {
    // Unloading removes every node: onDestroy() runs as for any removal, then the tree goes
    // before the systems so that components can still reach them.
    {
        Walk walk(*this);
        tellDestroyed(*root_);
    }
    root_.reset();
    systems_.clear();
}

void Scene::collectLive(Node& n) {
    if (!n.activeSelf() || n.destroyed() || n.stepping_ == 0) return;
    for (auto& c : n.components())
        if (stepped(*c)) scratch_.push_back(c.get());
    for (auto& ch : n.children()) collectLive(*ch);
}

void Scene::collect() {
    // The list of the last pass holds while no tree changed shape.
    if (collectedAt_ == Node::treeVersion()) return;
    scratch_.clear();
    collectLive(*root_);
    collectedAt_ = Node::treeVersion();
}

int Scene::startPending() {
    collect();
    const int started = startCollected();
    // No start() changed the tree: every live component has started.
    if (collectedAt_ == Node::treeVersion()) settledAt_ = collectedAt_;
    return started;
}

int Scene::startCollected() {
    // start() may spawn or destroy nodes: spawned ones start on the next pass, destroyed ones
    // stay in memory until the flush, so the collected pointers remain valid.
    int started = 0;
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        prefetchAhead(scratch_, i);
        Component* c = scratch_[i];
        if (c->started_ || benched(*c)) continue;
        c->started_ = true;
        if (!stepped(*c)) c->node().addStepping(-1);
        c->start();
        ++started;
    }
    return started;
}

template <class Hook>
void Scene::eachStarted(std::uint8_t replaced, Hook hook) {
    // A component that keeps the empty default of this phase's hook is passed over unread.
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        prefetchAhead(scratch_, i);
        Component& c = *scratch_[i];
        if ((c.hooks() & replaced) && c.started() && !benched(c)) hook(c);
    }
}

void Scene::stepSystems(StepPhase phase, float dt) {
    // By index: a phase may ask for a system the scene did not have yet.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].second->phase() == phase) systems_[i].second->fixedStep(*this, dt);
}

// One walk of the tree serves every phase: nodes that a start() spawns or shows are not started
// yet, so they would be skipped by this step either way.
void Scene::fixedStep(float dt) {
    Walk walk(*this);
    startPending();
    eachStarted(Component::kFixedUpdate, [](Component& c) { c.fixedUpdate(); });
    stepSystems(StepPhase::Simulate, dt);
    eachStarted(Component::kAnimate, [dt](Component& c) { c.animate(dt); });
    stepSystems(StepPhase::Tween, dt);
    stepSystems(StepPhase::Record, dt);
    flushDestroyed();
}

void Scene::frameUpdate(float scaledDt) {
    Walk walk(*this);
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->frameUpdate(*this, scaledDt);
    flushDestroyed();
}

void Scene::prepareDraw() {
    if (settledAt_ == Node::treeVersion()) return;
    Walk walk(*this);
    for (int pass = 0; pass < kSettlePasses; ++pass)
        if (startPending() == 0) return;
}

void Scene::tellDestroyed(Node& dying) {
    for (int pass = 0; pass < kSettlePasses; ++pass) {
        const std::uint64_t before = Node::treeVersion();
        if (!notifyDestroy(dying)) return;
        // No hook added a node or a component anywhere: nothing below is left untold.
        if (Node::treeVersion() == before) return;
    }
}

bool Scene::notifyDestroy(Node& n) {
    bool told = false;
    if (!n.destroyNotified_) {
        n.destroyNotified_ = true;
        told = true;
        // By index, re-checked: a hook may add components; those without the hook are passed.
        for (std::size_t i = 0; i < n.components().size(); ++i)
            if (n.hooksOf(i) & Component::kDestroy) n.components()[i]->onDestroy();
    }
    for (std::size_t i = 0; i < n.children().size(); ++i)
        told = notifyDestroy(*n.children()[i]) || told;
    return told;
}

bool Scene::removeDestroyed(Node& n) {
    bool removed = false;
    n.doomedBelow_ = false;  // a node destroyed from here on marks it again
    auto& kids = n.children_;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (!kids[i]->destroyed()) {
            if (kids[i]->doomedBelow_) removed = removeDestroyed(*kids[i]) || removed;
            continue;
        }
        // Told while still in the tree, so the hooks see a guarded tree; a hook may add below
        // the dying node, and those additions hear of it too before anything is freed.
        // A hook that moves an earlier sibling away makes this pass skip one node; the move
        // asks for another pass.
        tellDestroyed(*kids[i]);
        removed = true;
    }
    if (removed) compactChildren(n);
    return removed;
}

void Scene::compactChildren(Node& parent) {
    // Only the nodes told above go: one destroyed by a later sibling's hook waits for the next
    // pass, which tells it first. They are freed after the survivors closed ranks, in tree order.
    auto told = [](const std::unique_ptr<Node>& k) {
        return k->destroyed() && k->destroyNotified_;
    };
    auto& kids = parent.children_;
    for (auto& k : kids) {
        if (!told(k)) continue;
        parent.addStepping(-k->stepping_);
        graveyard_.push_back(std::move(k));
    }
    std::erase_if(kids, [](const std::unique_ptr<Node>& k) { return !k; });
    Node::reshaped();
    graveyard_.clear();
}

void Scene::flushDestroyed() {
    if (!removalsDue_) return;
    Walk walk(*this);
    // onDestroy() may destroy more nodes; repeat while it does.
    for (int pass = 0; pass < kSettlePasses && removalsDue_; ++pass) {
        removalsDue_ = false;
        if (!removeDestroyed(*root_)) return;
    }
}

std::map<std::string, SceneManager::Builder>& SceneManager::builders() {
    static std::map<std::string, Builder> b;
    return b;
}
std::unique_ptr<Scene>& SceneManager::live() {
    static std::unique_ptr<Scene> s;
    return s;
}
std::string& SceneManager::pending() {
    static std::string p;
    return p;
}

void SceneManager::add(std::string name, Builder builder) {
    builders()[std::move(name)] = std::move(builder);
}
bool SceneManager::has(const std::string& name) {
    return builders().count(name) > 0;
}
void SceneManager::load(std::string name) {
    pending() = std::move(name);
}
bool SceneManager::loadPending() {
    return !pending().empty();
}
Scene* SceneManager::current() {
    return live().get();
}

bool SceneManager::applyPendingLoad() {
    if (pending().empty()) return false;
    const std::string name = std::move(pending());
    pending().clear();
    loadNow(name);
    return true;
}

Scene& SceneManager::loadNow(const std::string& name) {
    if (live() && live()->walking()) {
        // Straight to standard error: the log may be muted, and the process ends here.
        std::fprintf(stderr,
                     "scene \"%s\" loaded at once while \"%s\" walks its tree; use load()\n",
                     name.c_str(), live()->name().c_str());
        std::abort();
    }
    auto it = builders().find(name);
    live().reset();
    live() = std::make_unique<Scene>(name);
    ClockHolds::of(*live());  // every scene starts with its time running
    if (it == builders().end()) {
        Log::line("scene \"" + name + "\" is not in the catalogue; an empty scene stands in");
        return *live();
    }
    it->second(*live());
    awakeTree(live()->root());
    return *live();
}

void SceneManager::unload() {
    live().reset();
    pending().clear();
}

void SceneManager::clearCatalogue() {
    builders().clear();
}

}  // namespace engine
