#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A synthesised sound: mono 16-bit samples at `rate` Hz.
struct AudioClip {
    std::vector<std::int16_t> samples;
    int rate = 44100;
    float seconds() const { return rate > 0 ? static_cast<float>(samples.size()) / rate : 0; }
};

// Clips by name, made at start by the game's sound recipes.
class ClipLibrary {
public:
    static void add(const std::string& name, AudioClip clip);
    static const AudioClip* get(const std::string& name);
    static void clear();
};

}  // namespace engine
