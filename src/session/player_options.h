#pragma once
#include <string>

namespace engine {
class PrefStore;
}

namespace qb {

// The player's feel options: drawing and steering only, never a rule of the game. They live in
// the preference store under keys of their own, beside the profile but not in it. Each is an int
// declared once: X(name, key constant, stored key, initial, lowest, highest), both ends in range.
//   is_shake         screen shake: 1 on, 0 off
//   is_less_flash    1: no white flashes and a softer hit tint of the screen
//   num_alpha        opacity of the floating numbers, in percent
//   joysk_size       the joystick's reach, in percent of its usual size
//   joysk_dead_zone  the joystick's dead zone, in percent of its reach
// A dead zone of its whole reach would never steer, and a stick of no size would never move.
#define QB_PLAYER_OPTIONS(X)                                  \
    X(is_shake, kIsShake, "opt_shake", 1, 0, 1)               \
    X(is_less_flash, kIsLessFlash, "opt_less_flash", 0, 0, 1) \
    X(num_alpha, kNumAlpha, "opt_num_alpha", 100, 0, 100)     \
    X(joysk_size, kJoyskSize, "opt_joysk_size", 100, 50, 200) \
    X(joysk_dead_zone, kJoyskDeadZone, "opt_joysk_dead_zone", 8, 0, 99)

#define QB_DECLARE_OPTION(name, key, stored, initial, low, high) int name = initial;
struct PlayerOptions {
    QB_PLAYER_OPTIONS(QB_DECLARE_OPTION)

    bool operator==(const PlayerOptions&) const = default;
};
#undef QB_DECLARE_OPTION

namespace options {

#define QB_OPTION_KEY(name, key, stored, initial, low, high) \
    inline constexpr const char* key = stored;
QB_PLAYER_OPTIONS(QB_OPTION_KEY)
#undef QB_OPTION_KEY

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
