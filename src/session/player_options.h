#pragma once
#include <string>

namespace engine {
class PrefStore;
}

namespace qb {

// The player's feel options: drawing and steering only, never a rule of the game. They live in
// the preference store under keys of their own, beside the profile but not in it.
struct PlayerOptions {
    int is_shake = 1;         // screen shake: 1 on, 0 off
    int is_less_flash = 0;    // 1: no white flashes and a softer hit tint of the screen
    int num_alpha = 100;      // opacity of the floating numbers, in percent
    int joysk_size = 100;     // the joystick's reach, in percent of its usual size
    int joysk_dead_zone = 8;  // the joystick's dead zone, in percent of its reach

    bool operator==(const PlayerOptions&) const = default;
};

namespace options {

inline constexpr const char* kIsShake = "opt_shake";
inline constexpr const char* kIsLessFlash = "opt_less_flash";
inline constexpr const char* kNumAlpha = "opt_num_alpha";
inline constexpr const char* kJoyskSize = "opt_joysk_size";
inline constexpr const char* kJoyskDeadZone = "opt_joysk_dead_zone";

// The options as stored; a value out of its range reads as its default, with one log line.
PlayerOptions load(const engine::PrefStore& prefs);

// Loads the options in force (the session's) with the profile at the title's start.
void loadCurrent(PlayerOptions& current);
// The value of one option by its key; 0 for a key that is no option.
int valueOf(const PlayerOptions& current, const std::string& key);
// Stores one option under its key and puts the options into effect; an unknown key or a value
// out of its range stores nothing.
void store(PlayerOptions& current, const std::string& key, int value);

// Puts the options into effect: the engine's drawing scales and the live scene's joystick (the
// floating numbers read num_alpha as they come).
void apply(const PlayerOptions& current);

// The alpha (0..255) of the screen's red hit tint under the options.
int hitTintAlpha(const PlayerOptions& current);

}  // namespace options

}  // namespace qb
