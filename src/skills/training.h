#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace qb::training {

// The three trainable hero values: wave size, attack, charge speed. A value can be bought while
// its level is below its cap - 1.
inline constexpr std::array<int, 3> kCaps{50, 10000, 50};

// The level a stored training value counts as: within 0 and its cap - 1, however it was stored
// (a hand-edited save must not shrink the wave to nothing or grow it over the whole arena).
inline int effectiveLevel(std::size_t index, int stored) {
    return std::clamp(stored, 0, kCaps[index] - 1);
}

// The scale the hero's wave is drawn and strikes at, from the stored wave-size training.
inline float waveScale(int stored) {
    return 2 + 0.04f * static_cast<float>(effectiveLevel(0, stored));
}

// Inner energy the next training of a value at `level` costs (wide: stored levels may be huge).
inline std::int64_t costOf(int level) {
    return static_cast<std::int64_t>(level) * 10 + 10;
}

// The attack value stays well inside the int range, so the stacked damage rules (critical, boss
// bonus) never overflow; honest play stays far below this.
inline constexpr int kMaxAttack = 100'000'000;

}  // namespace qb::training
