#include "platform/replay/state_hash.h"

#include "platform/core/fields.h"
#include "platform/core/random.h"

namespace engine {

std::uint64_t StateHash::ofFieldsAndRandom() {
    StateHasher h;
    // Each text ends in a zero byte, which keeps "ab"+"c" apart from "a"+"bc".
    Fields::forEach([&h](const std::string& name, const std::string& value) {
        h.add(name);
        h.add(value);
    });
    addRandom(h);
    return h.value();
}

void StateHash::addRandom(StateHasher& h) {
    for (const std::uint32_t word : Random::state()) h.add(static_cast<std::uint64_t>(word));
}

}  // namespace engine
