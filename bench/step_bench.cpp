// One fixed step of a busy arena (ten enemies pursuing the charging hero, an energy wave over
// them), timed beside its fair peer: Box2D alone doing every overlap the game needs
// (BM_ArenaStepBesideBox2dDoingEveryOverlap, "ratio" the game's step over the peer's). In
// BM_ArenaFixedStep "box2d_us" is b2World::Step's share of the game's own steps and "ratio" the
// whole step over it: a breakdown, not a peer, since the game keeps many pairs out of that step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_arena.h"
#include "box2d_step_clock.h"
#include "enemies/enemy.h"
#include "every_overlap_world.h"
#include "platform/input/joystick.h"
#include "platform/physics/node_pose.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/proximity_area.h"
#include "platform/physics/rigid_body.h"

namespace {

using bench::kDt;
using engine::Node;

constexpr int kEnemies = 10;

// The battle scene with a run's worth of actors, kept busy: enemies that cannot die and a wave
// that is renewed whenever the last one has played out.
struct Arena : bench::BattleArena {
    Arena() {
        session.profile.role_gong_atk = 1;
        for (int i = 0; i < kEnemies; ++i) {
            const float x = i % 2 ? 4.0f : -4.0f;
            game->parts().levels.addEnemy(i % 3, {x, -4.0f + 0.8f * static_cast<float>(i), -1});
        }
        loop.frame(kDt);  // their first enable sets their health; this one outlasts the wave
        for (Node* n : enemies())
            if (auto* e = n->get<qb::Enemy>()) e->enemy_hp = e->enemy_max_hp = 1e9f;
        game->joysk().setDirect(true, 0, 0);
        for (int i = 0; i < 150; ++i) frame();
    }

    void keepAWave() {
        for (auto& child : layer().children())
            if (child->name() == "gong" && !child->destroyed()) return;
        game->addGong();
    }

    void frame() {
        keepAWave();
        loop.frame(kDt);
    }

    // The step holds the animations and tweens that let strikes end and effects and numbers
    // expire as in play.
    double timedStep() {
        keepAWave();
        return timedFixedStep();
    }
};

void BM_ArenaFixedStep(benchmark::State& state) {
    Arena arena;
    const b2World& world = engine::PhysicsWorld::of(*arena.scene).world();
    // Box2D's contacts a step, on average over the steps timed (the count after the run would
    // depend on how many steps the run took).
    double contacts = 0, steps = 0;
    bench::timeAgainstBox2d(state, [&] {
        const double seconds = arena.timedStep();
        contacts += world.GetContactCount();
        ++steps;
        return seconds;
    });
    state.counters["enemies"] = static_cast<double>(arena.enemies().size());
    state.counters["contacts"] = steps > 0 ? contacts / steps : 0;
}
BENCHMARK(BM_ArenaFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The peer of the game's whole step: Box2D finding every overlap the game needs by itself, in a
// world that takes the game's state just before each of the game's Box2D steps. Both are timed
// in the same steps: "peer_us" is the peer's step, "ratio" the game's whole step over it.
struct Peer {
    std::unique_ptr<bench::EveryOverlapWorld> world;
    engine::Scene* scene = nullptr;
    std::vector<bench::EveryOverlapWorld::Sight> sights;
    double seconds = 0;       // the peer's steps
    double aside = 0;         // the mirroring and the peer's steps, inside the game's clock
    double peerContacts = 0;  // Box2D's contacts in the peer, summed over its steps
};
Peer peer;

// The layers of the target's fixture that no other fixture carries: a sight meets it alone.
std::uint16_t onlyLayersOf(const engine::TriggerArea& target) {
    const b2Fixture* own = target.fixture();
    std::uint16_t others = 0;
    for (const b2Body* b = own->GetBody()->GetWorld()->GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (f != own) others |= f->GetFilterData().categoryBits;
    return static_cast<std::uint16_t>(own->GetFilterData().categoryBits & ~others);
}

// The fighters' sights as the game judges them (see physics::Proximity).
void findSights(const Node& n, std::vector<bench::EveryOverlapWorld::Sight>& out) {
    if (!n.activeSelf() || n.destroyed()) return;
    const auto* sight = n.get<engine::ProximityArea>();
    const engine::TriggerArea* target = sight ? sight->target.get() : nullptr;
    const auto* carrier = sight ? n.getInParents<engine::RigidBody2D>() : nullptr;
    if (target && target->fixture() && carrier && carrier->body()) {
        const engine::physics::NodePose pose = engine::physics::poseOf(n);
        const engine::physics::NodePose at = engine::physics::poseOf(carrier->node());
        const engine::Vec2 centre = pose.apply(sight->offset) - at.origin;
        bench::EveryOverlapWorld::Sight s{sight, carrier->body(), {}, onlyLayersOf(*target)};
        s.circle.m_radius =
            sight->radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
        s.circle.m_p = {centre.x, centre.y};
        out.push_back(s);
    }
    for (const auto& child : n.children()) findSights(*child, out);
}

void stepThePeer(b2World& game, float dt, int velocityIterations, int positionIterations) {
    const auto begin = std::chrono::steady_clock::now();
    if (!peer.world) peer.world = std::make_unique<bench::EveryOverlapWorld>(game);
    peer.sights.clear();
    findSights(peer.scene->root(), peer.sights);
    peer.world->mirror(game, peer.sights);
    const auto stepping = std::chrono::steady_clock::now();
    peer.world->step(dt, velocityIterations, positionIterations);
    const auto end = std::chrono::steady_clock::now();
    peer.seconds += std::chrono::duration<double>(end - stepping).count();
    peer.aside += std::chrono::duration<double>(end - begin).count();
    peer.peerContacts += peer.world->contactCount();
}

void BM_ArenaStepBesideBox2dDoingEveryOverlap(benchmark::State& state) {
    Arena arena;
    peer = {};
    peer.scene = arena.scene;
    bench::watchBox2dSteps(stepThePeer);
    double game = 0;
    for (auto _ : state) {
        const double aside = peer.aside;
        const double took = arena.timedStep() - (peer.aside - aside);
        state.SetIterationTime(took);
        game += took;
    }
    bench::watchBox2dSteps(nullptr);
    const auto steps = static_cast<double>(state.iterations());
    state.counters["peer_us"] = peer.seconds / steps * 1e6;
    state.counters["peer_contacts"] = peer.peerContacts / steps;
    state.counters["ratio"] = peer.seconds > 0 ? game / peer.seconds : 0;
    peer = {};
}
BENCHMARK(BM_ArenaStepBesideBox2dDoingEveryOverlap)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ArenaFrame(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) arena.frame();
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
