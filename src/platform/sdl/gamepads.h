#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_haptic.h>

#include <vector>

#include "platform/core/math.h"

namespace engine::sdl {

// The game controllers plugged in, opened and closed as they come and go. The first one steers;
// any of them can rumble.
class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes SDL_CONTROLLERDEVICEADDED / REMOVED; other events are ignored.
    void handle(const SDL_Event& e);
    bool any() const { return !pads_.empty(); }
    // Left stick of the first pad, y up, -1..1.
    Vec2 leftStick() const;
    bool chargeHeld() const;  // button A
    // One short rumble; false when no pad can rumble.
    bool rumble();

private:
    struct Pad {
        SDL_GameController* controller;
        SDL_Haptic* haptic;  // for pads without the rumble call
        SDL_JoystickID id;
    };
    void add(int deviceIndex);
    void remove(SDL_JoystickID id);
    std::vector<Pad> pads_;
};

}  // namespace engine::sdl
