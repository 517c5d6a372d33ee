// The battle scene driven as the loop drives it, for the step benchmarks: a run past its taunt,
// the level's own spawner stopped, actors placed by the benchmark.
#pragma once
#include <chrono>
#include <vector>

#include "battle/game_parts.h"
#include "content/content.h"
#include "platform/audio/clip.h"
#include "platform/core/log.h"
#include "platform/core/loop.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "session/profile_store.h"
#include "session/session.h"

namespace bench {

constexpr float kDt = engine::Time::fixedDeltaTime;

struct BattleArena {
    qb::Session session;
    engine::Scene* scene = nullptr;
    qb::Game* game = nullptr;
    engine::Loop loop;

    BattleArena() {
        qb::resetProcessState();
        engine::Log::setEcho(false);
        engine::Random::seed(1234);
        qb::registerContent(session);
        engine::ClipLibrary::makeRest();     // the game has them all made before its first fight
        qb::profile::load(session.profile);  // a fresh install's hearts and switches
        scene = &engine::SceneManager::loadNow("Story1");
        game = qb::Game::share();
        loop.frame(kDt);
        session.profile.first_game = 1;
        game->actOver_main();
        game->parts().levels.btnTalkClose();
        // Shielded for good: the benchmarks time a busy arena, not a run that ends in a fall.
        game->visit.role_wudi_state = true;
        game->visit.role_wudi_time = 1e9f;
        for (engine::Node* n : enemies()) n->destroy();
        game->visit.game_enemy_max_num = 0;
    }

    ~BattleArena() { engine::SceneManager::unload(); }
    BattleArena(const BattleArena&) = delete;
    BattleArena& operator=(const BattleArena&) = delete;

    engine::Node& layer() const { return game->sp_layer(); }

    std::vector<engine::Node*> enemies() const {
        std::vector<engine::Node*> out;
        for (auto& child : layer().children())
            if (child->tag == "enemy" && !child->destroyed()) out.push_back(child.get());
        return out;
    }

    // One frame as the loop runs it, with only its fixed step timed, in seconds.
    double timedFixedStep() {
        engine::Time::realTime += kDt;
        const auto begin = std::chrono::steady_clock::now();
        scene->fixedStep(kDt);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        scene->frameUpdate(kDt);
        return took.count();
    }
};

}  // namespace bench
