#include "platform/replay/state_hash.h"

#include "platform/core/fields.h"
#include "platform/core/random.h"

namespace engine {

namespace {
constexpr std::uint64_t kPrime = 0x100000001b3ull;

StateHash::Function& installed() {
    static StateHash::Function hash;
    return hash;
}
}  // namespace

void Fnv1a::add(std::string_view bytes) {
    for (const char c : bytes) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= kPrime;
    }
}

void Fnv1a::add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (value >> (8 * i)) & 0xff;
        hash_ *= kPrime;
    }
}

void StateHash::install(Function hash) {
    installed() = std::move(hash);
}

std::uint64_t StateHash::now() {
    return installed() ? installed()() : ofFieldsAndRandom();
}

std::uint64_t StateHash::ofFieldsAndRandom() {
    Fnv1a h;
    // The lengths keep "ab"+"c" apart from "a"+"bc".
    Fields::forEach([&h](const std::string& name, const std::string& value) {
        h.add(name.size());
        h.add(name);
        h.add(value.size());
        h.add(value);
    });
    for (const std::uint32_t word : Random::state()) h.add(word);
    return h.value();
}

}  // namespace engine
