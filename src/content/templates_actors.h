#pragma once
#include <cstdint>

namespace qb {

struct Session;

// The object templates of the actors: "Pre/role", "Pre/enemy0..2", "Pre/boss0..2", "Pre/gong",
// "Pre/gong_e", the enemies' projectiles "Pre/bullet_e0..2", the hero's fire bullet "Pre/bullet0"
// and explosion "Pre/bomb_efx", the floating numbers "Pre/up_txt", "Pre/up_txt_b",
// "Pre/up_txt_sk", "Pre/up_txt_burn", "Pre/up_txt_heal" and the effects "Pre/hit_efx",
// "Pre/dead_efx".
void registerActorTemplates(Session& session);

namespace actor_templates {
// The hero's area carries this physics layer besides the common one; the enemies' weapons meet
// it alone.
constexpr std::uint16_t kHeroLayer = 2;
// The layer of the enemies' weapons (a fighter's reach, a projectile): meeting the hero's layer
// alone, they pass through each other without a contact.
constexpr std::uint16_t kEnemyWeaponLayer = 4;
// The layer of the boxes the hero's blows look for on a fighter, and that of a fighter's solid
// circle: the boxes meet everything but each other and those circles, pairs nothing listens to.
constexpr std::uint16_t kEnemyTargetLayer = 8;
constexpr std::uint16_t kEnemySolidLayer = 16;
// The layer of the hero's fire bullets: a volley leaves the hero on one spot, and bullets that met
// each other would cost a contact for every two of them though none listens to the other.
constexpr std::uint16_t kFireBulletLayer = 32;

void registerHero(Session& session);
void registerBullets();
void registerFireSkills(Session& session);
void registerEnemies(Session& session);
void registerEffects(Session& session);
}  // namespace actor_templates

}  // namespace qb
