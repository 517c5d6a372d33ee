// One fixed step of a busy arena (ten enemies pursuing the charging hero, an energy wave over
// them) beside a bare Box2D world holding the same bodies and sensors, stepped alone.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "battle/game.h"
#include "content/content.h"
#include "content/templates_actors.h"
#include "enemies/enemy.h"
#include "platform/core/log.h"
#include "platform/core/loop.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/joystick.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "shell/main.h"

namespace {

using engine::Node;
using engine::Vec3;

constexpr int kEnemies = 10;
constexpr float kDt = engine::Time::fixedDeltaTime;

// The battle scene with a run's worth of actors, kept busy: enemies that cannot die and a wave
// that is renewed whenever the last one has played out.
struct Arena {
    engine::Scene* scene = nullptr;
    qb::Game* game = nullptr;
    engine::Loop loop;

    Arena() {
        qb::resetProcessState();
        engine::Log::setEcho(false);
        engine::Random::seed(1234);
        qb::registerContent();
        qb::Main::loadProfile();  // a fresh install's hearts and switches
        scene = &engine::SceneManager::loadNow("Story1");
        game = qb::Game::share();
        loop.frame(kDt);
        startRun();
        qb::Main::profile.role_gong_atk = 1;
        for (int i = 0; i < kEnemies; ++i) {
            const float x = i % 2 ? 4.0f : -4.0f;
            game->addEnemy(i % 3, {x, -4.0f + 0.8f * static_cast<float>(i), -1});
        }
        loop.frame(kDt);  // their first enable sets their health; this one outlasts the wave
        for (auto& child : game->wires().sp_layer->children())
            if (auto* e = child->get<qb::Enemy>()) e->enemy_hp = e->enemy_max_hp = 1e9f;
        if (game->wires().joysk) game->wires().joysk->setDirect(true, 0, 0);
        for (int i = 0; i < 150; ++i) frame();
    }

    ~Arena() { engine::SceneManager::unload(); }

    // A run past its taunt, so the hero is on the field and the enemies see it; the level's own
    // first batch leaves, the ten placed here take its place.
    void startRun() {
        qb::Main::profile.first_game = 1;
        game->actOver_main();
        game->btnTalkClose();
        for (Node* n : enemies()) n->destroy();
        game->visit.game_enemy_max_num = 0;
    }

    void keepAWave() {
        for (auto& child : game->wires().sp_layer->children())
            if (child->name() == "gong" && !child->destroyed()) return;
        game->addGong();
    }

    void frame() {
        keepAWave();
        loop.frame(kDt);
    }

    // One frame as the loop runs it, with only its fixed step timed; the step holds the
    // animations and tweens that let strikes end and effects and numbers expire as in play.
    double timedFixedStep() {
        keepAWave();
        engine::Time::realTime += kDt;
        const auto begin = std::chrono::steady_clock::now();
        scene->fixedStep(kDt);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        scene->frameUpdate(kDt);
        return took.count();
    }

    std::vector<Node*> enemies() const {
        std::vector<Node*> out;
        for (auto& child : game->wires().sp_layer->children())
            if (child->tag == "enemy" && !child->destroyed()) out.push_back(child.get());
        return out;
    }
};

void BM_ArenaFixedStep(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) state.SetIterationTime(arena.timedFixedStep());
    state.counters["enemies"] = static_cast<double>(arena.enemies().size());
    state.counters["contacts"] = engine::PhysicsWorld::of(*arena.scene).world().GetContactCount();
}
BENCHMARK(BM_ArenaFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ArenaFrame(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) arena.frame();
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond);

// The same bodies and sensors as the arena after its warm-up, in a plain Box2D world: the hero
// with its area, each enemy with its solid collider, sight, attack area and hit box, the wave;
// the sight meets only the hero, as in the templates.
struct BareWorld {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> enemies;
    b2Body* hero = nullptr;

    explicit BareWorld(const Arena& arena) {
        const Vec3 h = arena.game->wires().sp_role->worldPosition();
        hero = body(b2_dynamicBody, h, 10);
        circle(hero, 0.3f, {0, 0.25f}, true, qb::area_layer::kHero);
        b2Body* wave = body(b2_kinematicBody, h, 0);
        circle(wave, 0.65f * 2, {0, 0}, true);
        for (Node* n : arena.enemies()) {
            const float s = std::abs(n->scale.x);
            b2Body* e = body(b2_dynamicBody, n->worldPosition(), 10);
            circle(e, 0.8f * s, {0, 0.5f * s}, false);
            circle(e, 11.0f, {0, 0.5f * s}, true, qb::area_layer::kSight, qb::area_layer::kHero);
            circle(e, 0.8f, {0, 0.5f * s}, true);
            b2PolygonShape box;
            box.SetAsBox(0.65f * s, 1.1f * s, b2Vec2(0, 0.5f * s), 0);
            b2FixtureDef def;
            def.shape = &box;
            def.isSensor = true;
            e->CreateFixture(&def);
            enemies.push_back(e);
        }
    }

    b2Body* body(b2BodyType type, Vec3 at, float damping) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(at.x, at.y);
        def.linearDamping = damping;
        def.fixedRotation = true;
        return world.CreateBody(&def);
    }

    static void circle(b2Body* b, float radius, b2Vec2 offset, bool sensor, std::uint16_t layer = 1,
                       std::uint16_t mask = 0xFFFF) {
        b2CircleShape shape;
        shape.m_radius = radius;
        shape.m_p = offset;
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = sensor;
        def.filter.categoryBits = layer;
        def.filter.maskBits = mask;
        def.density = sensor ? 0.0f : 1.0f;
        b->CreateFixture(&def);
    }

    void step() {
        const b2Vec2 target = hero->GetPosition();
        for (b2Body* e : enemies) {
            b2Vec2 d = target - e->GetPosition();
            d.Normalize();
            e->ApplyForceToCenter(10.0f * d, true);
        }
        world.Step(kDt, 8, 3);
    }
};

void BM_BareBox2DStep(benchmark::State& state) {
    Arena arena;
    BareWorld bare(arena);
    for (int i = 0; i < 50; ++i) bare.step();
    for (auto _ : state) bare.step();
    state.counters["contacts"] = bare.world.GetContactCount();
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
