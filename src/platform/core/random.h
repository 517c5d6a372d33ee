#pragma once
#include <array>
#include <cstdint>

namespace engine {

// The one random source of the game: a small generator of our own (xoshiro128**) so that a seed
// gives the same run on every standard library. Seeded from the clock unless seed() is called.
class Random {
public:
    static void seed(std::uint64_t s);
    static void seedFromClock();
    // Integer in [lo, hiExclusive); lo when the range is empty.
    static int range(int lo, int hiExclusive);
    // Real in [lo, hi], both ends included.
    static float range(float lo, float hi);
    static std::uint32_t next();

    // The generator's whole state, read without drawing; restore() puts one back.
    using State = std::array<std::uint32_t, 4>;
    static State state();
    static void restore(const State& s);
};

}  // namespace engine
