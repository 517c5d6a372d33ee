/*
 * Animates node positions and scales, or just waits, and runs a callback when the time is up.
 * Starting a tween captures its start value and adds it to the list of the node's scene; fixedStep
 * then advances the list, writes the values and recycles what has ended. Pausing and killing only
 * set flags, so entries leave the list in fixedStep alone. Each node's tweenCount_ tracks its
 * entries in that list, including ended ones not yet swept, and must change together with it.
 */
#include "platform/tween/tween.h"

#include <cmath>

#include "platform/core/log.h"

namespace engine {

// The member defaults are also the reset state for reuse, so a new field needs a default here or
// it would carry over a stale value.
struct Tweens::Tween {
    NodeRef target;
    std::optional<Property> property;  // none: a delay
    Vec3 from, to;
    float seconds = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Done done;
    bool paused = false;
    bool over = false;  // finished, killed or dropped
};

namespace {

// Step times add up in float (25 steps of 0.02f fall short of 0.5 by about 1e-8).
constexpr double kEndTolerance = 1e-5;

// Each curve runs from 0 at t = 0 to 1 at t = 1. OutBack passes its goal on the way: at t = 0.5 it
// gives about 1.088.
float eased(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            const float u = t - 1;
            return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
        }
    }
    return t;
}

using Property = Tweens::Property;

bool movesX(Property p) {
    return p == Property::LocalX || p == Property::WorldX;
}
bool movesY(Property p) {
    return p == Property::LocalY || p == Property::WorldY;
}

Vec3 read(const Node& n, Property p) {
    switch (p) {
        case Property::LocalX:
        case Property::LocalY:
            return n.position;
        case Property::WorldX:
        case Property::WorldY:
            return n.worldPosition();
        case Property::Scale:
            return n.scale;
    }
    return {};
}

// `base` with the component(s) that `p` drives taken from `value`.
Vec3 withDriven(Property p, Vec3 base, Vec3 value) {
    if (movesX(p))
        base.x = value.x;
    else if (movesY(p))
        base.y = value.y;
    else
        base = value;
    return base;
}

// The node's own rotation is left out, as it does not affect where the node sits in its parent.
bool parentsRotate(const Node& n) {
    for (const Node* p = n.parent(); p; p = p->parent())
        if (p->rotation != 0) return true;
    return false;
}

void writeWorld(Node& n, Property p, Vec3 value) {
    const Vec3 before = n.position;
    // The undriven world axis is read afresh on each write, so movement from elsewhere along it is
    // kept.
    n.setWorldPosition(withDriven(p, n.worldPosition(), value));
    // Unrotated parents do not mix the axes: keep the undriven ones free of round-off.
    n.position.z = before.z;
    // Under a rotated parent, a move along one world axis can change both local x and y, so
    // neither may be restored.
    if (parentsRotate(n)) return;
    if (movesX(p))
        n.position.y = before.y;
    else
        n.position.x = before.x;
}

void write(Node& n, Property p, Vec3 value) {
    switch (p) {
        case Property::LocalX:
        case Property::LocalY:
            n.position = withDriven(p, n.position, value);
            return;
        case Property::WorldX:
        case Property::WorldY:
            writeWorld(n, p, value);
            return;
        case Property::Scale:
            n.scale = value;
            return;
    }
}

bool gone(const NodeRef& ref) {
    return !ref || ref->destroyedInHierarchy();
}

}  // namespace

// Defined here because destroying the list's unique_ptrs needs Tween to be a complete type, which
// it is only in this file.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

// On null the callers do nothing, so a tween refused here never runs its callback.
Tweens* Tweens::of(Node& n) {
    Scene* scene = n.scene();
    if (!scene) {
        Log::line("tween on " + n.path() + " ignored: the node is not in a scene");
        return nullptr;
    }
    return &scene->system<Tweens>();
}

void Tweens::start(Node& n, std::optional<Property> property, Vec3 to, float seconds, Done done,
                   Ease e) {
    Tweens* tweens = of(n);
    if (!tweens) return;
    auto t = tweens->fresh();
    t->target = n.ref();
    t->property = property;
    if (property) {
        // Read at the call, not at the first step. An older tween on the same property is not
        // replaced: both run, and the one later in the list writes last.
        t->from = read(n, *property);
        t->to = withDriven(*property, t->from, to);
    }
    // Zero, negative, infinite and NaN durations all become 0, which ends the tween at the next
    // step it takes rather than inside this call.
    t->seconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    t->ease = e;
    t->done = std::move(done);
    tweens->tweens_.push_back(std::move(t));
    ++n.tweenCount_;
}

void Tweens::moveLocalX(Node& n, float to, float seconds, Done done, Ease e) {
    start(n, Property::LocalX, {to, 0, 0}, seconds, std::move(done), e);
}
void Tweens::moveLocalY(Node& n, float to, float seconds, Done done, Ease e) {
    start(n, Property::LocalY, {0, to, 0}, seconds, std::move(done), e);
}
void Tweens::moveWorldX(Node& n, float to, float seconds, Done done, Ease e) {
    start(n, Property::WorldX, {to, 0, 0}, seconds, std::move(done), e);
}
void Tweens::moveWorldY(Node& n, float to, float seconds, Done done, Ease e) {
    start(n, Property::WorldY, {0, to, 0}, seconds, std::move(done), e);
}
void Tweens::scaleTo(Node& n, Vec3 to, float seconds, Done done, Ease e) {
    start(n, Property::Scale, to, seconds, std::move(done), e);
}
void Tweens::delay(Node& n, float seconds, Done done) {
    start(n, std::nullopt, {}, seconds, std::move(done), Ease::Linear);
}

template <class Change>
void Tweens::eachOf(Node& n, Change change) {
    Tweens* tweens = of(n);
    if (!tweens || n.tweenCount_ == 0) return;
    for (auto& t : tweens->tweens_)
        if (t->target.get() == &n) change(*t);
}

void Tweens::pause(Node& n) {
    eachOf(n, [](Tween& t) { t.paused = true; });
}

void Tweens::resume(Node& n) {
    eachOf(n, [](Tween& t) { t.paused = false; });
}

void Tweens::kill(Node& n) {
    // The node stays at the value last written and the callback is not run. A kill made from
    // another tween's callback also stops tweens later in the same pass.
    eachOf(n, [](Tween& t) { t.over = true; });
}

// Paused tweens and delays count as running.
int Tweens::running(Scene& scene) {
    int count = 0;
    for (auto& t : scene.system<Tweens>().tweens_) count += !t->over && !gone(t->target) ? 1 : 0;
    return count;
}

void Tweens::step(Tween& t, float dt) {
    if (t.over) return;
    // Checked before the pause flag, so a paused tween whose node is gone is still dropped,
    // without its callback.
    if (gone(t.target)) {
        t.over = true;
        return;
    }
    if (t.paused) return;
    if (std::isfinite(dt) && dt > 0) t.elapsed += dt;
    // A duration of 0 is always finished here, which keeps the division below from dividing by
    // zero.
    const bool finished = t.elapsed + kEndTolerance >= t.seconds;
    if (t.property) {
        const float f = finished ? 1 : eased(t.ease, static_cast<float>(t.elapsed / t.seconds));
        // The last write uses the target itself, so interpolation round-off never remains in the
        // final value.
        write(*t.target.get(), *t.property, finished ? t.to : t.from + (t.to - t.from) * f);
    }
    if (!finished) return;
    t.over = true;
    // The tween is marked over and its callback moved to a local first, so the callback can start,
    // kill or count tweens without meeting this one as still running.
    const Done done = std::move(t.done);
    if (done) done();
}

// Spares were blanked by fixedStep before being stored, so both paths return a default Tween.
std::unique_ptr<Tweens::Tween> Tweens::fresh() {
    if (spare_.empty()) return std::make_unique<Tween>();
    auto t = std::move(spare_.back());
    spare_.pop_back();
    return t;
}

void Tweens::fixedStep(Scene& /*scene*/, float dt) {
    // Tweens started by a callback during this pass wait for the next step; they may grow the
    // list, which moves the pointers but not the tweens.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) step(*tweens_[i], dt);
    // The ended ones are kept for reuse, so that steady play does not allocate.
    for (auto& t : tweens_) {
        if (!t->over) continue;
        // The count drops here for finished and killed tweens alike; a node that no longer exists
        // has no count to lower.
        if (Node* n = t->target.get()) --n->tweenCount_;
        *t = Tween{};
        spare_.push_back(std::move(t));
    }
    // Moving a tween to spare_ left a null slot behind. Removing these keeps the survivors in
    // starting order, and so the order of their writes.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t; });
}

}  // namespace engine
