#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// A 64-bit FNV-1a digest of values fed in order: the state hash of replays and of tests that
// compare two runs. Reals are fed by their bits, so -0 and 0 or two NaNs differ as the state does.
class StateHasher {
public:
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(bool v) { byte(v ? 1 : 0); }
    // memcpy rather than bit_cast, which the browser build's C++ library lacks.
    void add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(static_cast<std::uint64_t>(bits));
    }
    void add(std::string_view text) {
        for (char c : text) byte(static_cast<std::uint8_t>(c));
        byte(0);
    }
    std::uint64_t value() const { return value_; }

private:
    void byte(std::uint8_t b) {
        value_ ^= b;
        value_ *= 0x100000001b3ULL;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace engine
