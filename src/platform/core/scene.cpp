#include "platform/core/scene.h"

#include "platform/core/log.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
    root_->scene_ = this;
}

namespace {
void notifyDestroy(Node& n);
}

Scene::~Scene() {
    // Unloading removes every node: onDestroy() runs as for any removal, then the tree goes
    // before the systems so that components can still reach them.
    notifyDestroy(*root_);
    root_.reset();
    systems_.clear();
}

void Scene::collectLive(Node& n) {
    if (!n.activeSelf() || n.destroyed()) return;
    for (auto& c : n.components()) scratch_.push_back(c.get());
    for (auto& ch : n.children()) collectLive(*ch);
}

void Scene::runPendingStarts() {
    scratch_.clear();
    collectLive(*root_);
    startCollected();
}

void Scene::startCollected() {
    // start() may spawn or destroy nodes: spawned ones start on the next pass, destroyed ones
    // stay in memory until the flush, so the collected pointers remain valid.
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        Component* c = scratch_[i];
        if (c->started_ || c->node().destroyedInHierarchy()) continue;
        c->started_ = true;
        c->start();
    }
}

// One walk of the tree serves both the pending starts and the step: nodes that a start()
// spawns or shows are not started yet, so they would be skipped by this pass either way.
void Scene::fixedStep(float dt) {
    runPendingStarts();
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        Component* c = scratch_[i];
        if (!c->started_ || c->node().destroyedInHierarchy() || !c->node().activeInHierarchy())
            continue;
        c->fixedUpdate();
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->fixedStep(*this, dt);
    flushDestroyed();
}

void Scene::frameUpdate(float scaledDt) {
    runPendingStarts();
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        Component* c = scratch_[i];
        if (!c->started_ || c->node().destroyedInHierarchy() || !c->node().activeInHierarchy())
            continue;
        c->frameUpdate(scaledDt);
    }
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->frameUpdate(*this, scaledDt);
    flushDestroyed();
}

namespace {
void notifyDestroy(Node& n) {
    for (auto& c : n.components()) c->onDestroy();
    for (auto& ch : n.children()) notifyDestroy(*ch);
}
}  // namespace

bool Scene::removeDestroyed(Node& n) {
    bool removed = false;
    auto& kids = n.children_;
    for (std::size_t i = 0; i < kids.size();) {
        if (kids[i]->destroyed()) {
            auto owned = std::move(kids[i]);
            kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(i));
            notifyDestroy(*owned);
            owned.reset();
            removed = true;
        } else {
            removed = removeDestroyed(*kids[i]) || removed;
            ++i;
        }
    }
    return removed;
}

void Scene::flushDestroyed() {
    // onDestroy() may destroy more nodes; repeat until a walk removes nothing.
    for (int pass = 0; pass < 8; ++pass)
        if (!removeDestroyed(*root_)) return;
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
    auto it = builders().find(name);
    live().reset();
    live() = std::make_unique<Scene>(name);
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
