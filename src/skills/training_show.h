#pragma once
#include <string>

namespace engine {
class Node;
}

namespace qb::training {

// What one bought level changes, as the row says it for a moment: the wave's drawn size against
// the untrained one, the attack value, the charge's level.
std::string gainText(int index, int levelBefore, int attackBefore, int attackAfter);

// Shows a purchase on its row ("icon", "txt", "detail" and the hidden "gain" label): the level
// figure pops, the wave's icon swells, and the gain stands in the detail's place for a moment.
// Drawing only, on the camp's canvas.
void showGain(engine::Node& row, int index, const std::string& gain);

}  // namespace qb::training
