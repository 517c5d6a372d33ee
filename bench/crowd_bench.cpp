// How one fixed step of the battle scene grows with what is in it: a crowd pursuing the hero or
// standing still, a crowd killed in one step, floating numbers and effects alive. Each benchmark
// reports the step and the step per item ("us_each"): flat across the counts means linear.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "bench_arena.h"
#include "box2d_step_clock.h"
#include "enemies/enemy.h"
#include "feedback/efx.h"
#include "feedback/up_txt.h"
#include "platform/core/random.h"
#include "platform/physics/physics_world.h"

namespace {

using bench::kDt;
using engine::Node;
using engine::Vec3;

constexpr float kSpacing = 0.7f;  // wide enough that no two solid bodies start overlapping
constexpr int kWarmUpFrames = 25;

// A square grid centred on the hero's start.
Vec3 gridSpot(int i, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float half = static_cast<float>(side - 1) * kSpacing / 2;
    return {static_cast<float>(i % side) * kSpacing - half,
            static_cast<float>(i / side) * kSpacing - half, -1};
}

// Enemies of the three kinds in the fight, the hero out of their reach: shielded and unhurt.
void placeCrowd(bench::BattleArena& arena, int count, bool pursuing) {
    arena.game->visit.role_wudi_state = true;
    for (int i = 0; i < count; ++i) arena.game->parts().levels.addEnemy(i % 3, gridSpot(i, count));
    arena.loop.frame(kDt);  // their first enable sets their health
    for (Node* n : arena.enemies()) {
        auto* enemy = n->get<qb::Enemy>();
        if (!pursuing) enemy->in_qun_zhong = true;  // back to scenery: no behaviour at all
    }
}

void reportEach(benchmark::State& state, double seconds, int items) {
    const auto steps = static_cast<double>(state.iterations());
    state.counters["us_each"] = items > 0 ? seconds / steps / items * 1e6 : 0;
}

// The crowd placed and run until it has set off: where the timed steps of a benchmark begin.
void warmUpCrowd(bench::BattleArena& arena, int count, bool pursuing) {
    placeCrowd(arena, count, pursuing);
    for (int i = 0; i < kWarmUpFrames; ++i) arena.timedFixedStep();
}

// Besides the time, Box2D's contacts a fighter on average over the steps timed: a pursuing crowd
// piles up around the hero, and the denser the pile the more each fighter touches.
void crowdSteps(benchmark::State& state, bool pursuing) {
    const int count = static_cast<int>(state.range(0));
    bench::BattleArena arena;
    warmUpCrowd(arena, count, pursuing);
    const b2World& world = engine::PhysicsWorld::of(*arena.scene).world();
    double contacts = 0;
    const double total = bench::timeAgainstBox2d(state, [&] {
        const double took = arena.timedFixedStep();
        contacts += world.GetContactCount();
        return took;
    });
    reportEach(state, total, count);
    state.counters["enemies"] = static_cast<double>(arena.enemies().size());
    state.counters["contacts_each"] =
        contacts / static_cast<double>(state.iterations()) / static_cast<double>(count);
}

void BM_CrowdPursuing(benchmark::State& state) {
    crowdSteps(state, true);
}

void BM_CrowdStanding(benchmark::State& state) {
    crowdSteps(state, false);
}

// The fair peer of a pursuing crowd: the game's bodies and fixtures, copied into a bare Box2D
// world with the game's settings, each fighter pushed toward the hero as it pushes itself, and
// nothing else: what Box2D alone costs for the same crowd.
class BareCrowd {
public:
    BareCrowd(const b2World& game, b2Vec2 hero) : world_(game.GetGravity()), hero_(hero) {
        world_.SetAllowSleeping(game.GetAllowSleeping());
        world_.SetContinuousPhysics(game.GetContinuousPhysics());
        world_.SetWarmStarting(game.GetWarmStarting());
        world_.SetSubStepping(game.GetSubStepping());
        for (const b2Body* b = game.GetBodyList(); b; b = b->GetNext()) copy(*b);
    }

    void step() {
        for (b2Body* b : pushed_) {
            const b2Vec2 toward = hero_ - b->GetPosition();
            const float distance = toward.Length();
            const auto push = static_cast<float>(engine::Random::range(8, 12));
            if (distance > 1) b->ApplyForceToCenter(push / distance * toward, true);
        }
        world_.Step(kDt, 8, 3);  // the game world's velocity and position iterations
    }

private:
    void copy(const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.linearDamping = from.GetLinearDamping();
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.enabled = from.IsEnabled();
        def.allowSleep = from.IsSleepingAllowed();
        b2Body* to = world_.CreateBody(&def);
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            to->CreateFixture(&fixture);
        }
        b2MassData mass;
        from.GetMassData(&mass);
        to->SetMassData(&mass);
        // The fighters: every moving body but the hero's own.
        if (def.type == b2_dynamicBody && b2Distance(def.position, hero_) > 0.01f)
            pushed_.push_back(to);
    }

    b2World world_;
    b2Vec2 hero_;
    std::vector<b2Body*> pushed_;
};

void BM_BareCrowdPursuing(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::BattleArena arena;
    warmUpCrowd(arena, count, true);
    const Vec3 hero = arena.game->sp_role().worldPosition();
    BareCrowd bare(engine::PhysicsWorld::of(*arena.scene).world(), {hero.x, hero.y});
    double total = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        bare.step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(took.count());
        total += took.count();
    }
    reportEach(state, total, count);
}

struct Timed {
    double step = 0;
    double box2d = 0;    // b2World::Step in that step
    double destroy = 0;  // b2World::DestroyBody in that step: the fallen bodies' teardown
    double game() const { return step - box2d - destroy; }
};

// Every enemy takes a mortal blow in the same step, so all of them fall together a little later:
// the step timed is the one in which the whole crowd is paid out and removed, beside the step
// before it, in which the same crowd lay dying (its peer: what removing them adds).
std::pair<Timed, Timed> killStep(int count) {
    bench::BattleArena arena;
    placeCrowd(arena, count, true);
    for (Node* n : arena.enemies()) n->get<qb::Enemy>()->beAttack(0, 1000, 1);
    Timed before, last;
    while (!arena.enemies().empty()) {
        before = last;
        const double box2dBefore = bench::box2dStepSeconds();
        const double destroyedBefore = bench::box2dDestroySeconds();
        last.step = arena.timedFixedStep();
        last.box2d = bench::box2dStepSeconds() - box2dBefore;
        last.destroy = bench::box2dDestroySeconds() - destroyedBefore;
    }
    return {before, last};
}

void BM_CrowdKilledInOneStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double total = 0, box2d = 0, destroy = 0, game = 0, dying = 0, dyingGame = 0;
    for (auto _ : state) {
        const auto [before, kill] = killStep(count);
        state.SetIterationTime(kill.step);
        total += kill.step;
        box2d += kill.box2d;
        destroy += kill.destroy;
        game += kill.game();
        dying += before.step;
        dyingGame += before.game();
    }
    bench::reportBox2d(state, total, box2d);
    // What is left of the step once both Box2D parts are taken out: the game's own part; and
    // for the step before, the crowd's own upkeep with nobody removed, whole and the game's part.
    const auto steps = static_cast<double>(state.iterations());
    state.counters["destroy_us"] = destroy / steps * 1e6;
    state.counters["game_us"] = game / steps * 1e6;
    state.counters["dying_us"] = dying / steps * 1e6;
    state.counters["dying_game_us"] = dyingGame / steps * 1e6;
    reportEach(state, total, count);
}

// Tops the layer up to `count` floating numbers and as many one-shot effects.
void keepFeedback(bench::BattleArena& arena, int count) {
    int numbers = 0, effects = 0;
    for (auto& child : arena.layer().children()) {
        if (child->destroyed()) continue;
        numbers += child->get<qb::UpTxt>() != nullptr;
        effects += child->get<qb::Efx>() != nullptr;
    }
    for (int i = numbers; i < count; ++i)
        arena.game->parts().feedback.addNum(7, gridSpot(i, count), 0);
    for (int i = effects; i < count; ++i)
        arena.game->parts().feedback.addEfx("hit_efx", gridSpot(i, count), 0);
}

void BM_FeedbackAlive(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::BattleArena arena;
    placeCrowd(arena, 10, true);
    const double total = bench::timeAgainstBox2d(state, [&] {
        keepFeedback(arena, count);
        arena.scene->prepareDraw();  // their start() runs before the timed step, as in play
        return arena.timedFixedStep();
    });
    reportEach(state, total, 2 * count);
}

// Tops the layer up to `count` fire bullets, shot from the hero as the skill shoots them: each
// lives half a second, so a few are new at the hero in every step.
void keepBullets(bench::BattleArena& arena, int count) {
    int alive = 0;
    for (auto& child : arena.layer().children())
        alive += child->tag == "bullet" && !child->destroyed();
    for (int i = alive; i < count; ++i) arena.game->parts().fire.addBullet(0);
}

void BM_FireBulletsAlive(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::BattleArena arena;
    placeCrowd(arena, 10, true);
    const double total = bench::timeAgainstBox2d(state, [&] {
        keepBullets(arena, count);
        arena.scene->prepareDraw();  // their start() runs before the timed step, as in play
        return arena.timedFixedStep();
    });
    reportEach(state, total, count);
}

// The crowd's sizes, from a handful to far more than a level ever holds. A pursuing crowd piles
// up as it goes, so every size runs the same ten seconds of it: the sizes, and the game and its
// peer, are timed over the same stretch of the pursuit.
void crowdSizes(benchmark::internal::Benchmark* b) {
    for (int count : {10, 50, 200, 1000}) b->Arg(count);
    b->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// A standing crowd costs the same each step, so it is held to the largest crowd the game allows
// for.
void standingSizes(benchmark::internal::Benchmark* b) {
    for (int count : {10, 50, 200, 1000, 5000}) b->Arg(count);
    b->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_CrowdPursuing)->Apply(crowdSizes);
BENCHMARK(BM_BareCrowdPursuing)->Apply(crowdSizes);
BENCHMARK(BM_CrowdStanding)->Apply(standingSizes);
BENCHMARK(BM_CrowdKilledInOneStep)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FireBulletsAlive)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FeedbackAlive)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
