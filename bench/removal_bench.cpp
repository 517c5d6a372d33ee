// Removing a crowd in one step: N nodes, each with a body and a sensor overlapping one big area,
// all destroyed at once. Timed: the removals at the end of that step and the next step, which
// sweeps what they released. The cost per node should not grow with N.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"

namespace {

using engine::Node;

constexpr float kDt = engine::Time::fixedDeltaTime;
constexpr long kMaxNodes = 100000;  // far past any arena; beyond it a run says nothing new

struct Crowd {
    engine::Scene scene{"removal"};
    Node* layer = nullptr;

    explicit Crowd(long count) {
        auto& field = scene.root().addChild("field").add<engine::TriggerArea>();
        field.radius = 1000;
        field.layer = 1;
        field.mask = 2;
        layer = &scene.root().addChild("crowd");
        const long side = static_cast<long>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (long i = 0; i < count; ++i) {
            Node& n = layer->addChild("member");
            n.position = {static_cast<float>(i % side), static_cast<float>(i / side), 0};
            n.add<engine::RigidBody2D>();
            auto& area = n.add<engine::TriggerArea>();
            area.radius = 0.3f;
            area.layer = 2;  // the crowd meets the field only, not itself
            area.mask = 1;
        }
        engine::awakeTree(scene.root());
        scene.fixedStep(kDt);  // bodies and areas join
        scene.fixedStep(kDt);  // the pairs with the field begin
    }

    double timedRemoval() {
        for (auto& member : layer->children()) member->destroy();
        const auto begin = std::chrono::steady_clock::now();
        scene.flushDestroyed();
        scene.fixedStep(kDt);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        return took.count();
    }
};

void BM_RemoveCrowdInOneStep(benchmark::State& state) {
    const long count = state.range(0);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Crowd crowd(count);
        state.ResumeTiming();
        const double took = crowd.timedRemoval();
        state.SetIterationTime(took);
        seconds += took;
        if (!crowd.layer->children().empty()) state.SkipWithError("members left after removal");
    }
    const double removed = static_cast<double>(count) * static_cast<double>(state.iterations());
    state.counters["us_per_node"] = removed > 0 ? seconds * 1e6 / removed : 0;
}

// "--counts=50,200" replaces the default counts; each must lie within 1 .. kMaxNodes.
std::vector<long> countsFrom(int& argc, char** argv) {
    std::vector<long> counts{50, 200, 1000, 2000};
    const std::string flag = "--counts=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) != 0) continue;
        counts.clear();
        for (const char* p = argv[i] + flag.size(); *p;) {
            char* end = nullptr;
            const long n = std::strtol(p, &end, 10);
            if (end == p || n < 1 || n > kMaxNodes || (*end && *end != ',')) {
                std::fprintf(stderr, "--counts: each count must be a whole number from 1 to %ld\n",
                             kMaxNodes);
                std::exit(2);
            }
            counts.push_back(n);
            p = *end ? end + 1 : end;
        }
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    auto* bench = benchmark::RegisterBenchmark("BM_RemoveCrowdInOneStep", BM_RemoveCrowdInOneStep);
    for (long n : countsFrom(argc, argv)) bench->Arg(n);
    bench->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
