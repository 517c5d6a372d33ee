#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/random.h"

namespace qb {

// A new list with the elements of `list` in random order: each element in turn is inserted at a
// uniform position among those the result has so far. Draws from the game's random source, so a
// seeded run shuffles the same way.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& item : list) {
        const int at = engine::Random::range(0, static_cast<int>(result.size()) + 1);
        result.insert(result.begin() + at, item);
    }
    return result;
}

}  // namespace qb
