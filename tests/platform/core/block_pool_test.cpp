// Recycled blocks: each is as large as asked and shared with nothing else live, a freed one
// serves the next object of its size only, and handles to a removed node stay empty when a new
// node takes its memory.
#include "platform/core/block_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/scene.h"

using namespace engine;

namespace {

struct Small : Component {
    char bytes[8]{};
};
struct Large : Component {
    char bytes[200]{};
};

TEST(BlockPool, LiveBlocksHoldTheirWholeSizeWithoutOverlap) {
    struct Held {
        unsigned char* at;
        std::size_t bytes;
    };
    std::vector<Held> held;
    // Every size class several times over, and sizes past the largest class.
    for (std::size_t round = 0; round < 3; ++round)
        for (std::size_t bytes = 1; bytes <= 1100; bytes += 7)
            held.push_back({static_cast<unsigned char*>(block_pool::take(bytes)), bytes});
    for (std::size_t i = 0; i < held.size(); ++i)
        std::memset(held[i].at, static_cast<int>(i % 251), held[i].bytes);
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t b = 0; b < held[i].bytes; ++b)
            ASSERT_EQ(held[i].at[b], i % 251) << "block " << i << " of " << held[i].bytes;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(held[i].at) % alignof(std::max_align_t), 0u);
    }
    for (const Held& h : held) block_pool::give(h.at, h.bytes);
}

TEST(BlockPool, AComponentFreedThroughItsBaseReturnsToItsOwnSize) {
    if (!block_pool::pooling()) GTEST_SKIP() << "blocks come from the heap in this build";
    Scene scene{"pool"};
    Node& first = scene.root().addChild("first");
    const void* small = &first.add<Small>();
    const void* large = &first.add<Large>();
    first.destroy();
    scene.flushDestroyed();
    Node& second = scene.root().addChild("second");
    EXPECT_EQ(static_cast<const void*>(&second.add<Large>()), large);
    EXPECT_EQ(static_cast<const void*>(&second.add<Small>()), small);
}

TEST(BlockPool, AHandleToARemovedNodeStaysEmptyWhenANewNodeTakesItsBlock) {
    Scene scene{"pool"};
    Node& gone = scene.root().addChild("gone");
    const NodeRef ref = gone.ref();
    const void* block = &gone;
    gone.destroy();
    scene.flushDestroyed();
    Node& next = scene.root().addChild("next");
    if (block_pool::pooling()) {
        EXPECT_EQ(static_cast<const void*>(&next), block);
    }
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(ref.alive());
    EXPECT_TRUE(next.ref().alive());
}

}  // namespace
