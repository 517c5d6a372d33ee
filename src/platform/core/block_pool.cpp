#include "platform/core/block_pool.h"

#include <array>
#include <mutex>

namespace engine::block_pool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024;  // larger objects are rare enough for the heap
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Every chunk ever taken, linked through its first block, so the blocks stay reachable.
struct Chunk {
    Chunk* next;
};
Chunk* chunks = nullptr;
std::mutex chunksMutex;

thread_local std::array<FreeBlock*, kClasses> freeLists{};

std::size_t classOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kGrain;
}

// Carves a new chunk into blocks of class `c`, all put in its free list.
void refill(std::size_t c) {
    const std::size_t size = (c + 1) * kGrain;
    auto* chunk = static_cast<char*>(::operator new(kChunkBytes));
    {
        std::lock_guard lock(chunksMutex);
        auto* link = reinterpret_cast<Chunk*>(chunk);
        link->next = chunks;
        chunks = link;
    }
    const std::size_t first = (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;
    for (std::size_t at = first; at + size <= kChunkBytes; at += size) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + at);
        block->next = freeLists[c];
        freeLists[c] = block;
    }
}

}  // namespace

void* take(std::size_t bytes) {
    if (!kPooling || bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = classOf(bytes);
    if (!freeLists[c]) refill(c);
    FreeBlock* block = freeLists[c];
    freeLists[c] = block->next;
    // The next block of this size was freed long ago, most likely: fetch it now, so the next
    // take does not wait on memory (a crowd's effects take thousands in one step).
    __builtin_prefetch(block->next);
    return block;
}

void give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!kPooling || bytes > kLargest) return ::operator delete(block);
    auto* freed = static_cast<FreeBlock*>(block);
    const std::size_t c = classOf(bytes);
    freed->next = freeLists[c];
    freeLists[c] = freed;
}

bool pooling() {
    return kPooling;
}

}  // namespace engine::block_pool
