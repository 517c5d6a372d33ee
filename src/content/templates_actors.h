#pragma once
#include <cstdint>

namespace qb {

// The object templates of the actors: "Pre/role", "Pre/enemy0..2", "Pre/boss0..2", "Pre/gong",
// "Pre/gong_e", the floating numbers "Pre/up_txt", "Pre/up_txt_b", "Pre/up_txt_sk",
// "Pre/up_txt_burn" and the effects "Pre/hit_efx", "Pre/dead_efx".
void registerActorTemplates();

// Collision layers of the actors' trigger areas. Areas not named here keep the engine's layer 1
// and meet every layer; an enemy's sight, which only looks for the hero and spans the whole
// arena, meets nothing but the hero's area.
namespace area_layer {
constexpr std::uint16_t kHero = 1 << 1;
constexpr std::uint16_t kSight = 1 << 2;
}  // namespace area_layer

namespace actor_templates {
void registerHero();
void registerEnemies();
void registerEffects();
}  // namespace actor_templates

}  // namespace qb
