#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// 64-bit FNV-1a: a fixed hash, the same on every machine and standard library.
class Fnv1a {
public:
    void add(std::string_view bytes);
    void add(std::uint64_t value);  // its eight bytes, low first
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// The hash of the game's state that recordings check a replay against. The default covers every
// printable field (names in order, values as printed) and the random source's state, read
// without drawing from it; the game may install a richer one.
class StateHash {
public:
    using Function = std::function<std::uint64_t()>;
    // An empty function puts the default back.
    static void install(Function hash);
    static std::uint64_t now();
    static std::uint64_t ofFieldsAndRandom();
};

}  // namespace engine
