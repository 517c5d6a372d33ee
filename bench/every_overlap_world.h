// The fair peer of the game's physics: a bare Box2D world that holds the game's bodies and
// fixtures and finds every overlap the game needs by itself: the pairs the game's quiet check
// judges (each fixture's mask widened by its area's quiet mask) and the fighters' sights (sensor
// circles on their bodies meeting their target's layer alone), which the game tests one by one.
// Before each of its steps it takes the game world's state as the game hands it to
// b2World::Step: the same bodies, shapes, places, velocities and masses, so it meets the same
// pairs at the same places. It delivers nothing: no listener, no callbacks.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/physics_slots.h"

namespace bench {

class EveryOverlapWorld {
public:
    explicit EveryOverlapWorld(const b2World& game) : world_(game.GetGravity()) {
        world_.SetAllowSleeping(game.GetAllowSleeping());
        world_.SetContinuousPhysics(game.GetContinuousPhysics());
        world_.SetWarmStarting(game.GetWarmStarting());
        world_.SetSubStepping(game.GetSubStepping());
    }

    // A sight as the game judges it: a circle on its carrier's body, in the body's frame.
    struct Sight {
        const void* key;  // the same from step to step
        const b2Body* carrier;
        b2CircleShape circle;
        std::uint16_t targetLayer;
    };

    // Brings this world to the game's, body by body and fixture by fixture.
    void mirror(const b2World& game, const std::vector<Sight>& sights) {
        ++generation_;
        for (const b2Body* b = game.GetBodyList(); b; b = b->GetNext()) mirrorBody(*b);
        for (const Sight& sight : sights) mirrorSight(sight);
        for (auto& [from, to] : bodies_) forgetUnseen(to.body, to.sights);
        std::erase_if(bodies_, [this](auto& entry) {
            if (entry.second.seen == generation_) return false;
            world_.DestroyBody(entry.second.body);
            return true;
        });
    }

    void step(float dt, int velocityIterations, int positionIterations) {
        world_.Step(dt, velocityIterations, positionIterations);
    }

    int contactCount() const { return world_.GetContactCount(); }

private:
    struct Fixture {
        b2Fixture* fixture;
        unsigned generation;
    };
    struct Body {
        b2Body* body;
        unsigned seen;
        std::unordered_map<const b2Fixture*, Fixture> fixtures;
        std::unordered_map<const void*, Fixture> sights;
    };

    // A layer of their own, which every mask but a few weapons' holds.
    static constexpr std::uint16_t kSightLayer = 0x8000;

    void mirrorSight(const Sight& sight) {
        const auto body = bodies_.find(sight.carrier);
        if (body == bodies_.end()) return;
        auto [at, added] = body->second.sights.try_emplace(sight.key);
        if (added) {
            def_ = {};
            def_.shape = &sight.circle;
            def_.isSensor = true;
            def_.filter.categoryBits = kSightLayer;
            def_.filter.maskBits = sight.targetLayer;
            at->second.fixture = body->second.body->CreateFixture(&def_);
        } else if (reshape(sight.circle, *at->second.fixture->GetShape())) {
            body->second.body->SetTransform(sight.carrier->GetPosition(),
                                            sight.carrier->GetAngle());
        }
        at->second.generation = generation_;
    }

    template <class Map>
    void forgetUnseen(b2Body* body, Map& fixtures) {
        std::erase_if(fixtures, [&](auto& entry) {
            if (entry.second.generation == generation_) return false;
            body->DestroyFixture(entry.second.fixture);
            return true;
        });
    }

    void mirrorBody(const b2Body& from) {
        auto [at, added] = bodies_.try_emplace(&from);
        Body& to = at->second;
        if (added) to.body = create(from);
        to.seen = generation_;
        b2Body& body = *to.body;
        if (body.GetType() != from.GetType()) body.SetType(from.GetType());
        if (body.IsEnabled() != from.IsEnabled()) body.SetEnabled(from.IsEnabled());
        const bool reshaped = mirrorFixtures(from, to);
        if (reshaped || body.GetPosition() != from.GetPosition())
            body.SetTransform(from.GetPosition(), from.GetAngle());
        body.SetLinearVelocity(from.GetLinearVelocity());
        if (body.GetLinearDamping() != from.GetLinearDamping())
            body.SetLinearDamping(from.GetLinearDamping());
        if (body.GetMass() != from.GetMass()) {
            b2MassData mass;
            from.GetMassData(&mass);
            body.SetMassData(&mass);
        }
    }

    b2Body* create(const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.enabled = from.IsEnabled();
        def.allowSleep = from.IsSleepingAllowed();
        return world_.CreateBody(&def);
    }

    // True when a shape was changed in place (the broad phase then needs a teleport).
    bool mirrorFixtures(const b2Body& from, Body& to) {
        bool reshaped = false;
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
            auto [at, added] = to.fixtures.try_emplace(f);
            // A fixture made where a destroyed one was is a new one.
            if (!added && !sameKind(*f, *at->second.fixture)) {
                to.body->DestroyFixture(at->second.fixture);
                added = true;
            }
            if (added)
                at->second.fixture = to.body->CreateFixture(&widened(*f));
            else
                reshaped = reshape(*f->GetShape(), *at->second.fixture->GetShape()) || reshaped;
            at->second.generation = generation_;
        }
        forgetUnseen(to.body, to.fixtures);
        return reshaped;
    }

    bool sameKind(const b2Fixture& f, const b2Fixture& g) {
        const b2Filter& a = widened(f).filter;
        const b2Filter& b = g.GetFilterData();
        return f.GetType() == g.GetType() && f.IsSensor() == g.IsSensor() &&
               a.categoryBits == b.categoryBits && a.maskBits == b.maskBits &&
               a.groupIndex == b.groupIndex;
    }

    b2FixtureDef& widened(const b2Fixture& f) {
        def_ = {};
        def_.shape = f.GetShape();
        def_.isSensor = f.IsSensor();
        def_.filter = f.GetFilterData();
        if (const auto* area = reinterpret_cast<const engine::physics::AreaSlot*>(
                const_cast<b2Fixture&>(f).GetUserData().pointer))
            def_.filter.maskBits |= area->quietMask;
        def_.density = f.GetDensity();
        def_.friction = f.GetFriction();
        def_.restitution = f.GetRestitution();
        return def_;
    }

    // The game edits its circles and boxes in place, keeping their vertex counts; so does this.
    static bool reshape(const b2Shape& from, b2Shape& to) {
        if (from.GetType() == b2Shape::e_circle) {
            const auto& c = static_cast<const b2CircleShape&>(from);
            auto& d = static_cast<b2CircleShape&>(to);
            if (c.m_radius == d.m_radius && c.m_p == d.m_p) return false;
            d.m_radius = c.m_radius;
            d.m_p = c.m_p;
            return true;
        }
        if (from.GetType() != b2Shape::e_polygon) return false;
        const auto& p = static_cast<const b2PolygonShape&>(from);
        auto& q = static_cast<b2PolygonShape&>(to);
        bool same = p.m_count == q.m_count && p.m_centroid == q.m_centroid;
        for (int i = 0; same && i < p.m_count; ++i) same = p.m_vertices[i] == q.m_vertices[i];
        if (same) return false;
        q.Set(p.m_vertices, p.m_count);
        return true;
    }

    b2World world_;
    b2FixtureDef def_;
    unsigned generation_ = 0;
    std::unordered_map<const b2Body*, Body> bodies_;
};

}  // namespace bench
