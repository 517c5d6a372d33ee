// Heap allocations in a steady fixed step and a steady frame of a busy arena (ten enemies that
// cannot die pursuing the charging hero, a wave kept over them). Counts every operator new of the
// process; with --where it also lists the call stacks of what a measured step or frame allocated.
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "battle/game_parts.h"
#include "bench_arena.h"
#include "enemies/enemy.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/joystick.h"
#include "shell/main.h"

namespace {

constexpr int kFrames = 16;
constexpr int kMaxSites = 4096;

struct Site {
    void* frames[kFrames];
    int depth;
};

long allocations = 0;
bool recording = false;
thread_local bool inside = false;  // backtrace() may allocate itself
Site sites[kMaxSites];
int siteCount = 0;

void counted() {
    ++allocations;
    if (!recording || inside || siteCount == kMaxSites) return;
    inside = true;
    Site& s = sites[siteCount++];
    s.depth = backtrace(s.frames, kFrames);
    inside = false;
}

void* allocate(std::size_t n) {
    counted();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t n, std::align_val_t a) {
    counted();
    const auto align = static_cast<std::size_t>(a);
    if (void* p =
            std::aligned_alloc(align, (std::max<std::size_t>(n, 1) + align - 1) / align * align))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    counted();
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    counted();
    return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return allocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return allocateAligned(n, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kDt = engine::Time::fixedDeltaTime;
constexpr int kMeasured = 500;
// Long enough for every pool and list of the arena (tweens, blocks, pairs) to reach the most it
// ever holds at once; what a step takes after that is what steady play takes.
constexpr int kWarmUpFrames = 1500;

// The battle scene past its taunt with ten enemies placed by hand in place of the level's own.
struct BusyArena : bench::BattleArena {
    BusyArena() {
        session.profile.role_gong_atk = 1;
        for (int i = 0; i < 10; ++i)
            game->parts().levels.addEnemy(
                i % 3, {i % 2 ? 4.0f : -4.0f, -4.0f + 0.8f * static_cast<float>(i), -1});
        loop.frame(kDt);
        for (auto& child : layer())
            if (auto* e = child->get<qb::Enemy>()) e->enemy_hp = e->enemy_max_hp = 1e9f;
        game->joysk().setDirect(true, 0, 0);
    }

    const engine::Node::NodeList& layer() const { return BattleArena::layer().children(); }

    // Outside the counted part: the wave is the bench's doing, not the step's.
    void keepAWave() {
        for (auto& child : layer())
            if (child->name() == "gong" && !child->destroyed()) return;
        game->addGong();
    }
};

// The function's name when it is exported, and always the object file and the offset in it,
// for addr2line.
std::string symbol(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return "?";
    std::string out;
    int status = 0;
    char* readable =
        info.dli_sname ? abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status) : nullptr;
    if (readable) out = readable;
    std::free(readable);
    char where[64];
    std::snprintf(
        where, sizeof where, "+0x%zx",
        static_cast<std::size_t>(static_cast<char*>(address) - static_cast<char*>(info.dli_fbase)));
    return out + "  [" + info.dli_fname + where + "]";
}

// The recorded stacks, the most frequent first; the allocator's own frames are skipped.
void printSites(int measured) {
    std::map<std::vector<void*>, int> counts;
    for (int i = 0; i < siteCount; ++i)
        ++counts[std::vector<void*>(sites[i].frames + 2, sites[i].frames + sites[i].depth)];
    std::vector<std::pair<int, std::vector<void*>>> ranked;
    for (auto& [stack, n] : counts) ranked.emplace_back(n, stack);
    std::sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [n, stack] : ranked) {
        std::printf("  %.2f per measured unit:\n", static_cast<double>(n) / measured);
        for (void* address : stack) std::printf("      %s\n", symbol(address).c_str());
    }
}

template <class Unit>
void measure(const char* what, BusyArena& arena, bool where, Unit unit) {
    siteCount = 0;
    long total = 0;
    for (int i = 0; i < kMeasured; ++i) {
        arena.keepAWave();
        const long before = allocations;
        recording = where;
        unit();
        recording = false;
        total += allocations - before;
    }
    std::printf("%s: %.3f allocations (%ld in %d)\n", what, static_cast<double>(total) / kMeasured,
                total, kMeasured);
    if (where) printSites(kMeasured);
}

}  // namespace

int main(int argc, char** argv) {
    const bool where = argc > 1 && std::strcmp(argv[1], "--where") == 0;
    if (argc > 1 && !where) {
        std::fprintf(stderr, "usage: %s [--where]\n", argv[0]);
        return 2;
    }
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder before anything is counted
    BusyArena arena;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        arena.keepAWave();
        arena.loop.frame(kDt);
    }
    engine::Scene& scene = *engine::SceneManager::current();
    measure("per fixed step", arena, where, [&] {
        engine::Time::realTime += kDt;
        scene.fixedStep(kDt);
    });
    measure("per frame (one step)", arena, where, [&] { arena.loop.frame(kDt); });
    return 0;
}
