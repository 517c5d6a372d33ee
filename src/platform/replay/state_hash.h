#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/state_hasher.h"

namespace engine {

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
    // The random source's state, fed to `h` without drawing from it.
    static void addRandom(StateHasher& h);
};

}  // namespace engine
