#pragma once

namespace engine {
class Node;
class TriggerArea;
}  // namespace engine

namespace qb {

// A fire bullet's or orb's touch on an enemy's hit box: sparks where `striker` stands, then a
// straight-up blow of `atk_value` (the hero's attack value) on the box's enemy. False when `other`
// is no hit box, so the striker is not spent on it.
bool strikeHitBox(const engine::Node& striker, engine::TriggerArea& other, int atk_value);

}  // namespace qb
