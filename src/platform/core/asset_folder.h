#pragma once
#include <string>

namespace engine {

// The folder the game's data files (skeletons) are read from: beside an installed binary
// (<prefix>/share/qiburst/assets next to <prefix>/bin) when that folder exists, else the source
// tree's, compiled in for builds run where they were made. Found once.
const std::string& assetFolder();

}  // namespace engine
