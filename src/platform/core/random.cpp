/*
 * Keeps one four-word generator state for the whole program, advanced by next(). Both range()
 * overloads scale a single draw, so the order of calls decides the results, and state() with
 * restore() replays them from a chosen point.
 */
#include "platform/core/random.h"

#include <chrono>

namespace engine {

namespace {
Random::State words = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};

std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::seed(std::uint64_t s) {
    // Each splitmix() output fills two words. Two successive outputs differ, so the state cannot
    // start all zero, which next() could never leave.
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = splitmix(s);
        words[i] = static_cast<std::uint32_t>(v);
        words[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

void Random::seedFromClock() {
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::uint32_t Random::next() {
    const std::uint32_t result = rotl(words[1] * 5, 7) * 9;
    const std::uint32_t t = words[1] << 9;
    words[2] ^= words[0];
    words[3] ^= words[1];
    words[1] ^= words[2];
    words[0] ^= words[3];
    words[2] ^= t;
    words[3] = rotl(words[3], 11);
    return result;
}

Random::State Random::state() {
    return words;
}

void Random::restore(const State& s) {
    words = s;
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widened first, since hiExclusive - lo can overflow int. The high half of draw times span is
    // the offset: a draw of 0x80000000 in range(0, 6) gives 3.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    return static_cast<int>(
        lo + static_cast<std::int64_t>((static_cast<std::uint64_t>(next()) * span) >> 32));
}

float Random::range(float lo, float hi) {
    const double unit = static_cast<double>(next()) / 4294967295.0;  // [0, 1] both ends
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
}

}  // namespace engine
