#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "platform/physics/node_pose.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/proximity.h"
#include "platform/physics/quiet_pairs.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/trigger_pairs.h"

namespace engine {

using physics::AreaGeometry;
using physics::AreaSlot;
using physics::BodySlot;
using physics::NodePose;

namespace {

// Below this an area has no fixture: a shape scaled to nothing touches nothing.
constexpr float kMinExtent = 1e-4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

AreaSlot* areaOf(b2Fixture* f) {
    return reinterpret_cast<AreaSlot*>(f->GetUserData().pointer);
}

AreaGeometry geometryOf(const AreaSlot& slot, const NodePose& pose, Vec2 bodyOrigin,
                        bool onBodyNode) {
    const TriggerArea& area = *slot.area;
    const Vec2 scale{std::abs(pose.scale.x), std::abs(pose.scale.y)};
    AreaGeometry g;
    g.center = onBodyNode ? pose.applyLinear(area.offset) : pose.apply(area.offset) - bodyOrigin;
    if (slot.circle) {
        g.extent = {area.radius * std::max(scale.x, scale.y), 0};
    } else {
        g.extent = {area.size.x * 0.5f * scale.x, area.size.y * 0.5f * scale.y};
        g.angle = pose.rotation * std::numbers::pi_v<float> / 180.0f;
    }
    return g;
}

// A usable shape: some extent, and not so large (or non-finite) that Box2D cannot take it.
bool hasExtent(const AreaSlot& slot, const AreaGeometry& g) {
    constexpr float kMaxExtent = 1e7f;
    const auto usable = [](float e) { return e > kMinExtent && e <= kMaxExtent; };
    return usable(g.extent.x) && (slot.circle || usable(g.extent.y));
}

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener {
    b2World world{b2Vec2(0, 0)};
    physics::TriggerPairs pairs;
    physics::QuietPairs quiet;
    physics::Proximity proximity;
    // Creation order. Released slots stay until the next step sweeps them out in one pass:
    // callbacks still queued may look at an area's slot, and a crowd leaves at linear cost.
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::vector<std::unique_ptr<AreaSlot>> areas;
    std::vector<BodySlot*> pendingBodies;
    std::vector<AreaSlot*> pendingAreas;
    bool released = false;  // a slot waits for the sweep
    std::uint64_t nextSequence = 1;

    Impl() {
        // Sleeping bodies would stop reporting overlaps.
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
    }
    ~Impl() override { world.SetContactListener(nullptr); }

    void BeginContact(b2Contact* contact) override {
        if (auto [x, y] = sensorPair(contact); x) pairs.begin(*x, *y);
    }
    void EndContact(b2Contact* contact) override {
        if (auto [x, y] = sensorPair(contact); x) pairs.end(*x, *y);
    }

    static std::pair<AreaSlot*, AreaSlot*> sensorPair(b2Contact* contact) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return {};
        AreaSlot* x = areaOf(a);
        AreaSlot* y = areaOf(b);
        if (!x || !y || !x->area || !y->area) return {};
        return {x, y};
    }

    void step(float dt) {
        sweepReleased();
        createPending();
        syncBodies();
        proximity.judge();
        quiet.judge(areas);
        world.Step(dt, kVelocityIterations, kPositionIterations);
        writeBackAll();
        proximity.deliver();
        pairs.deliver();
        quiet.deliver();
    }

    // --- creation ------------------------------------------------------------------------

    void createPending() {
        for (BodySlot* b : pendingBodies) createBody(*b, b2_dynamicBody);
        pendingBodies.clear();
        std::erase_if(pendingAreas, [this](AreaSlot* s) { return place(*s); });
    }

    void createBody(BodySlot& b, b2BodyType type) {
        const NodePose pose = physics::poseOf(*b.node);
        b2BodyDef def;
        def.type = type;
        def.position = toB2(pose.origin);
        def.fixedRotation = true;
        def.enabled = pose.active;
        b.body = world.CreateBody(&def);
        b.synced = pose.origin;
    }

    // Puts the area on the body of the nearest RigidBody2D up the tree, or on a body of its own
    // (dynamic for a sensor, so that lone areas report to each other; static for a wall). False
    // while that RigidBody2D has not registered yet.
    bool place(AreaSlot& s) {
        BodySlot* carrier = nullptr;
        if (const RigidBody2D* rb = s.node->getInParents<RigidBody2D>()) {
            carrier = PhysicsWorld::slotOf(*rb);
            if (!carrier) return false;
        } else {
            auto own = std::make_unique<BodySlot>();
            own->node = s.node;
            createBody(*own, s.sensor ? b2_dynamicBody : b2_staticBody);
            carrier = own.get();
            bodies.push_back(std::move(own));
        }
        s.carrier = carrier;
        carrier->areas.push_back(&s);
        return true;
    }

    // --- before the step -----------------------------------------------------------------

    // A crowd's area nodes are read by nothing else in the step, so in a large one they are far
    // from the cache: those of a few bodies ahead are asked for while this one is synced.
    void syncBodies() {
        constexpr std::size_t kAhead = 4;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (i + kAhead < bodies.size())
                for (const AreaSlot* s : bodies[i + kAhead]->areas) __builtin_prefetch(s->node);
            syncBody(*bodies[i]);
        }
    }

    void syncBody(BodySlot& b) {
        const NodePose& pose = b.pose = physics::poseOf(*b.node);
        if (!pose.active) {
            if (b.body->IsEnabled()) b.body->SetEnabled(false);
            b.force = {};
            return;
        }
        if (!b.body->IsEnabled()) b.body->SetEnabled(true);
        const bool reshaped = syncAreas(b, pose);
        // A teleport also refreshes the broad phase after a shape changed in place.
        if (reshaped || pose.origin != b.synced) {
            b.body->SetTransform(toB2(pose.origin), 0);
            b.synced = pose.origin;
        }
        if (b.rigidBody) syncDynamics(b);
    }

    // Creates, drops or reshapes the fixtures of the body's areas. True when one changed in place.
    bool syncAreas(BodySlot& b, const NodePose& bodyPose) {
        bool reshaped = false;
        for (AreaSlot* s : b.areas) {
            const bool onBodyNode = s->node == b.node;
            const NodePose pose = physics::poseUnder(*s->node, *b.node, bodyPose);
            const AreaGeometry g = geometryOf(*s, pose, bodyPose.origin, onBodyNode);
            if (!pose.active || !hasExtent(*s, g)) {
                if (s->fixture) destroyFixture(b, *s);
            } else if (!s->fixture) {
                createFixture(b, *s, g);
            } else if (g != s->built) {
                reshape(*s, g);
                reshaped = true;
            }
        }
        return reshaped;
    }

    void createFixture(BodySlot& b, AreaSlot& s, const AreaGeometry& g) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef def;
        if (s.circle) {
            circle.m_radius = g.extent.x;
            circle.m_p = toB2(g.center);
            def.shape = &circle;
        } else {
            box.SetAsBox(g.extent.x, g.extent.y, toB2(g.center), g.angle);
            def.shape = &box;
        }
        def.isSensor = s.sensor;
        def.filter.categoryBits = s.layer;
        def.filter.maskBits = s.mask;
        def.density = 0;  // the mass is set on the body
        def.friction = 0;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        s.fixture = b.body->CreateFixture(&def);
        s.built = g;
    }

    // Box2D allows editing a shape as long as its vertex count stays; the teleport that follows
    // moves the broad-phase proxy. Existing contacts survive, so a growing area does not re-enter.
    static void reshape(AreaSlot& s, const AreaGeometry& g) {
        b2Shape* shape = s.fixture->GetShape();
        if (s.circle) {
            auto* circle = static_cast<b2CircleShape*>(shape);
            circle->m_radius = g.extent.x;
            circle->m_p = toB2(g.center);
        } else {
            static_cast<b2PolygonShape*>(shape)->SetAsBox(g.extent.x, g.extent.y, toB2(g.center),
                                                          g.angle);
        }
        s.built = g;
    }

    static void destroyFixture(BodySlot& b, AreaSlot& s) {
        b.body->DestroyFixture(s.fixture);  // ends its contacts, resets the mass
        s.fixture = nullptr;
        b.massDirty = true;
    }

    static void syncDynamics(BodySlot& b) {
        const RigidBody2D& rb = *b.rigidBody;
        b2Body& body = *b.body;
        if (b.massDirty || rb.mass != b.builtMass) {
            b2MassData data;
            data.mass = rb.mass;
            data.center.SetZero();
            data.I = 0;
            body.SetMassData(&data);
            b.builtMass = rb.mass;
            b.massDirty = false;
        }
        if (body.GetLinearDamping() != rb.linearDrag) body.SetLinearDamping(rb.linearDrag);
        if (b.force != Vec2{}) {
            body.ApplyForceToCenter(toB2(b.force), true);
            b.force = {};
        }
    }

    // --- after the step ------------------------------------------------------------------

    // The pose of the parent last written under. Writing a child never moves its parent, so a
    // crowd of siblings shares one walk; a root written may be anyone's ancestor and clears it.
    struct ParentPose {
        const Node* node = nullptr;
        NodePose pose;
    };

    void writeBackAll() {
        ParentPose parent;
        for (auto& b : bodies) writeBack(*b, parent);
    }

    static void writeBack(BodySlot& b, ParentPose& parent) {
        if (!b.rigidBody || !b.body->IsEnabled()) return;
        const b2Vec2 p = b.body->GetPosition();
        const Vec2 world{p.x, p.y};
        if (world == b.synced) return;
        Node& node = *b.node;
        if (!node.parent()) {
            node.position.x = world.x;
            node.position.y = world.y;
            b.synced = world;
            parent.node = nullptr;
            return;
        }
        if (parent.node != node.parent()) parent = {node.parent(), physics::poseOf(*node.parent())};
        Vec2 local;
        if (!parent.pose.unapply(world, local)) return;
        node.position.x = local.x;
        node.position.y = local.y;
        // Read back through the same arithmetic the next step uses, so only code moves teleport.
        b.synced = physics::parentToWorld(*node.parent(), local);
    }

    // --- removal -------------------------------------------------------------------------

    void releaseBody(BodySlot& b) {
        for (AreaSlot* s : b.areas) {
            // The areas of a body go with it; should one outlive it, it is placed again.
            pairs.drop(*s);
            s->fixture = nullptr;
            s->carrier = nullptr;
            pendingAreas.push_back(s);
        }
        b.areas.clear();
        if (b.body) world.DestroyBody(b.body);
        b.body = nullptr;
        b.rigidBody = nullptr;
        b.node = nullptr;
        released = true;
    }

    void releaseArea(AreaSlot& s) {
        pairs.drop(s);
        s.area = nullptr;
        if (BodySlot* b = s.carrier) {
            std::erase(b->areas, &s);
            if (s.fixture) destroyFixture(*b, s);
            if (!b->rigidBody) releaseBody(*b);
        }
        released = true;
    }

    // Frees the slots released since the last step, keeping the others' order.
    void sweepReleased() {
        if (!released) return;
        released = false;
        quiet.purge();  // before the trigger pairs clear the dropped marks
        pairs.purge();
        std::erase_if(pendingBodies, [](const BodySlot* b) { return !b->node; });
        std::erase_if(pendingAreas, [](const AreaSlot* s) { return !s->area; });
        std::erase_if(bodies, [](const auto& b) { return !b->node; });
        std::erase_if(areas, [](const auto& s) { return !s->area; });
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world forget it.
    for (auto& b : impl_->bodies)
        if (b->rigidBody) {
            b->rigidBody->world_ = nullptr;
            b->rigidBody->slot_ = nullptr;
        }
    for (auto& s : impl_->areas)
        if (s->area) {
            s->area->world_ = nullptr;
            s->area->slot_ = nullptr;
        }
}

void PhysicsWorld::fixedStep(Scene& /*scene*/, float dt) {
    impl_->step(dt);
}

b2World& PhysicsWorld::world() {
    return impl_->world;
}

physics::Proximity& PhysicsWorld::proximity() {
    return impl_->proximity;
}

int PhysicsWorld::bodyCount() const {
    return impl_->world.GetBodyCount();
}

physics::BodySlot* PhysicsWorld::slotOf(const RigidBody2D& rigidBody) {
    return rigidBody.slot_;
}

void PhysicsWorld::add(RigidBody2D& rigidBody) {
    if (rigidBody.world_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->rigidBody = &rigidBody;
    slot->node = &rigidBody.node();
    slot->force = rigidBody.pendingForce_;
    rigidBody.pendingForce_ = {};
    rigidBody.world_ = this;
    rigidBody.slot_ = slot.get();
    impl_->pendingBodies.push_back(slot.get());
    impl_->bodies.push_back(std::move(slot));
}

void PhysicsWorld::remove(RigidBody2D& rigidBody) {
    BodySlot* slot = rigidBody.slot_;
    if (!slot) return;
    rigidBody.world_ = nullptr;
    rigidBody.slot_ = nullptr;
    impl_->releaseBody(*slot);
}

void PhysicsWorld::add(TriggerArea& area) {
    if (area.world_) return;
    auto slot = std::make_unique<AreaSlot>();
    slot->area = &area;
    slot->node = &area.node();
    slot->sequence = impl_->nextSequence++;
    slot->circle = area.shape == TriggerArea::Shape::Circle;
    slot->sensor = area.sensor;
    slot->layer = area.layer;
    slot->mask = area.mask;
    slot->quietMask = area.quietMask;
    if (slot->quietMask) impl_->quiet.watch(*slot);
    area.world_ = this;
    area.slot_ = slot.get();
    impl_->pendingAreas.push_back(slot.get());
    impl_->areas.push_back(std::move(slot));
}

void PhysicsWorld::remove(TriggerArea& area) {
    AreaSlot* slot = area.slot_;
    if (!slot) return;
    area.world_ = nullptr;
    area.slot_ = nullptr;
    impl_->releaseArea(*slot);
}

}  // namespace engine
