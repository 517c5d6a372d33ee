#include "platform/physics/proximity.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/node.h"
#include "platform/physics/circle_overlap.h"
#include "platform/physics/node_pose.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/proximity_area.h"
#include "platform/physics/rigid_body.h"

namespace engine::physics {

namespace {

// As for trigger areas: a circle scaled to nothing touches nothing.
constexpr float kMinExtent = 1e-4f;

// The circle in its carrier's frame, built as a trigger area's fixture is. `pose` is the area's,
// `carrierPose` the one its carrier's body was placed by in this step, before Box2D steps.
b2CircleShape circleOf(const ProximityArea& area, const NodePose& pose, const Node& carrier,
                       const NodePose& carrierPose) {
    const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    const Vec2 center = &area.node() == &carrier ? pose.applyLinear(area.offset)
                                                 : pose.apply(area.offset) - carrierPose.origin;
    b2CircleShape circle;
    circle.m_radius = area.radius * scale;
    circle.m_p = {center.x, center.y};
    return circle;
}

}  // namespace

Proximity::Proximity() {
    areas_.reserve(256);  // a busy arena's worth, so steady play never grows it
}

Proximity::~Proximity() {
    // Areas that outlive the world forget it.
    for (ProximityArea* area : areas_)
        if (area) area->world_ = nullptr;
}

void Proximity::add(ProximityArea& area) {
    area.index_ = areas_.size();
    areas_.push_back(&area);
}

void Proximity::remove(ProximityArea& area) {
    areas_[area.index_] = nullptr;
}

void Proximity::judge() {
    std::erase(areas_, nullptr);
    constexpr std::size_t kAhead = 4;  // a crowd's sights and their nodes are far from the cache
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        if (i + 2 * kAhead < areas_.size()) __builtin_prefetch(areas_[i + 2 * kAhead]);
        if (i + kAhead < areas_.size()) __builtin_prefetch(&areas_[i + kAhead]->node());
        ProximityArea& area = *areas_[i];
        area.index_ = i;
        const TriggerArea* target = area.target.get();
        // A target gone is forgotten silently, as a removed area's pairs are dropped.
        if (!target) area.reported_ = false;
        // A destroyed node hears nothing more (see notify()) and leaves at the end of the step:
        // a crowd that falls at once is not measured for nothing.
        area.judged_ = target && !area.node().destroyedInHierarchy() && overlaps(area, *target);
    }
}

// What Box2D's contact update would find for a sensor circle on the carrier against the target's
// fixture: both bodies enabled, not the same body, and b2TestOverlap on their transforms. The
// target's fixture goes first, as the older proxy usually does in the pair Box2D makes.
bool Proximity::overlaps(ProximityArea& area, const TriggerArea& target) {
    const b2Fixture* fixture = target.fixture();
    const RigidBody2D* rigidBody = carrierOf(area);
    const b2Body* carrier = rigidBody ? rigidBody->body() : nullptr;
    if (!fixture || !carrier) return false;
    const b2Body* other = fixture->GetBody();
    if (!other->IsEnabled() || !carrier->IsEnabled() || other == carrier) return false;
    const NodePose& carrierPose = PhysicsWorld::slotOf(*rigidBody)->pose;
    const NodePose pose = poseUnder(area.node(), rigidBody->node(), carrierPose);
    if (!pose.active) return false;
    const b2CircleShape circle = circleOf(area, pose, rigidBody->node(), carrierPose);
    if (!(circle.m_radius > kMinExtent)) return false;
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle)
        return circlesOverlap(*static_cast<const b2CircleShape*>(shape), other->GetTransform(),
                              circle, carrier->GetTransform());
    return b2TestOverlap(shape, 0, &circle, 0, other->GetTransform(), carrier->GetTransform());
}

const RigidBody2D* Proximity::carrierOf(ProximityArea& area) {
    if (area.carrierAt_ != Node::treeVersion()) {
        area.carrier_ = area.node().getInParents<RigidBody2D>();
        area.carrierAt_ = Node::treeVersion();
    }
    return area.carrier_;
}

void Proximity::deliver() {
    notifyAll(Change::Began, &Component::onTriggerEnter, Component::kTriggerEnter);
    notifyAll(Change::Holds, &Component::onTriggerStay, Component::kTriggerStay);
    notifyAll(Change::Ended, &Component::onTriggerExit, Component::kTriggerExit);
    for (ProximityArea* area : areas_)
        if (area) area->reported_ = area->judged_;
}

bool Proximity::shows(const ProximityArea& area, Change change) {
    switch (change) {
        case Change::Began:
            return area.judged_ && !area.reported_;
        case Change::Holds:
            return area.judged_;
        case Change::Ended:
            return !area.judged_ && area.reported_;
    }
    return false;
}

void Proximity::notifyAll(Change change, Hook hook, std::uint8_t listens) {
    // Callbacks neither add areas (they register in start()) nor remove them (at the end of the
    // step), so the list holds still.
    for (ProximityArea* area : areas_)
        if (area && shows(*area, change)) notify(*area, hook, listens);
}

void Proximity::notify(const ProximityArea& area, Hook hook, std::uint8_t listens) {
    // Re-checked before every call: a callback may add components or destroy nodes. Components
    // that keep the empty hook are passed over.
    for (std::size_t i = 0;; ++i) {
        const Node& node = area.node();
        if (i >= node.components().size() || !(node.componentHooks() & listens)) return;
        if (!(node.hooksOf(i) & listens)) continue;
        // The target is asked for again only before a call: what it says matters only then.
        TriggerArea* other = area.target.get();
        if (!other) return;
        Component& c = *node.components()[i];
        if (node.destroyedInHierarchy() || !node.activeInHierarchy()) return;
        (c.*hook)(*other);
    }
}

}  // namespace engine::physics
