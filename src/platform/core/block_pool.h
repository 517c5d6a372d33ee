#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Recycled storage for the small objects that come and go with every clone: nodes, components,
// their handles and lists, physics slots. A freed block waits in a free list of its size for the
// next object of that size, so a steady game (numbers and sparks spawned and gone every step)
// takes nothing from the heap. Blocks are never handed back to the system; each thread keeps its
// own lists. Under AddressSanitizer every block comes from the heap, so a use after free is still
// caught.
namespace block_pool {
// A block of at least `bytes`, aligned for any type.
void* take(std::size_t bytes);
// Returns a block taken with the same `bytes`.
void give(void* block, std::size_t bytes) noexcept;
// False when every block comes straight from the heap (the sanitizer builds).
bool pooling();
}  // namespace block_pool

// A base that stores the objects of its class (and of every class derived from it) in the pool.
// The size given back on delete is the most derived type's, through a virtual destructor.
struct Pooled {
    static void* operator new(std::size_t bytes) { return block_pool::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept {
        block_pool::give(block, bytes);
    }
    // Over-aligned types go to the heap: the pool's blocks keep the ordinary alignment only.
    static void* operator new(std::size_t bytes, std::align_val_t align) {
        return ::operator new(bytes, align);
    }
    static void operator delete(void* block, std::size_t /*bytes*/,
                                std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }
};

// The pool as a standard allocator: for vectors and shared handles that live and die with clones.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}  // NOLINT: rebinding converts
    T* allocate(std::size_t n) { return static_cast<T*>(block_pool::take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { block_pool::give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace engine
