#pragma once

// The sound clips of the game, synthesised at start (sounds.cpp) and played by name.
namespace qb::sound_names {

inline constexpr const char* kMusicTitle = "music_title";    // loop: slow plucked-string theme
inline constexpr const char* kMusicBattle = "music_battle";  // loop: driving plucks and drums
inline constexpr const char* kHit = "sfx_hit";               // the hero takes a blow
inline constexpr const char* kDead = "sfx_dead";             // an enemy falls
inline constexpr const char* kClear = "sfx_clear";           // level cleared
inline constexpr const char* kJq = "sfx_jq";                 // charging hum, about half a second
inline constexpr const char* kGet = "sfx_get";               // a mastery gained
inline constexpr const char* kClick = "sfx_click";           // a button press

}  // namespace qb::sound_names
