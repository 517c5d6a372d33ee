#pragma once
#include <cstddef>
#include <vector>

namespace qb::sounds {

// Synthesises every clip of sound_names.h into the clip library (skipping clips already there).
void registerSounds();

// Folds everything past `length` samples back onto the start, so that notes ringing over the end
// of a loop carry on seamlessly into its next pass.
void foldLoop(std::vector<float>& samples, std::size_t length);

}  // namespace qb::sounds
