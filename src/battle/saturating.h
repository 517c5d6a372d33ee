#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace qb {

// Stored values are taken as they are, however large; sums and products over them saturate at
// the ends of the int range instead of wrapping into nonsense.
inline int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

inline int saturatingAdd(int a, int b) {
    return clampToInt(static_cast<std::int64_t>(a) + b);
}

}  // namespace qb
