#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/state_hasher.h"

namespace engine {

// The hash of the game's state that recordings check a replay against. A recorder and a player
// are each given theirs, so a game's richer hash lives exactly as long as the run that uses it.
// The default covers every printable field (names in order, values as printed) and the random
// source's state, read without drawing from it.
class StateHash {
public:
    using Function = std::function<std::uint64_t()>;
    static std::uint64_t ofFieldsAndRandom();
    // The random source's state, fed to `h` without drawing from it.
    static void addRandom(StateHasher& h);
};

}  // namespace engine
