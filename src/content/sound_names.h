#pragma once

// The sound clips of the game, synthesised at start (sounds.cpp, sounds_fight.cpp) and played by
// name.
namespace qb::sound_names {

inline constexpr const char* kMusicTitle = "music_title";    // loop: slow plucked-string theme
inline constexpr const char* kMusicBattle = "music_battle";  // loop: driving plucks and drums
inline constexpr const char* kHit = "sfx_hit";               // the hero takes a blow: a heart lost
inline constexpr const char* kDead = "sfx_dead";             // an enemy falls
inline constexpr const char* kClear = "sfx_clear";           // level cleared
inline constexpr const char* kJq = "sfx_jq";                 // the charge rising, half a second
inline constexpr const char* kJqHold = "sfx_jq_hold";        // loop: the held charge's low hum
inline constexpr const char* kJqFull = "sfx_jq_full";        // chime: the gauge is full
inline constexpr const char* kGong = "sfx_gong";             // the energy wave bursts out
inline constexpr const char* kEnemyHit = "sfx_enemy_hit";    // a blow lands on an enemy
inline constexpr const char* kBossCast = "sfx_boss_cast";    // a boss begins its attack
inline constexpr const char* kGet = "sfx_get";               // a mastery gained
inline constexpr const char* kClick = "sfx_click";           // a button press

}  // namespace qb::sound_names
