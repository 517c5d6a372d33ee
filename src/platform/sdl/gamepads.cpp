/*
 * Keeps a list of open SDL controllers in step with plug and unplug events, and answers the input
 * and rumble calls from it. The stick and button are read from the front entry, so when that pad
 * goes, the next in line steers. Each entry owns its SDL handles until remove() closes them.
 */
#include "platform/sdl/gamepads.h"

#include <algorithm>

namespace engine::sdl {

namespace {
constexpr Uint32 kRumbleMs = 180;

// SDL's axis range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back
// to -1.
float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
    return std::clamp(SDL_GameControllerGetAxis(c, a) / 32767.0f, -1.0f, 1.0f);
}
}  // namespace

Gamepads::~Gamepads() {
    while (!pads_.empty()) remove(pads_.back().id);
}

void Gamepads::handle(const SDL_Event& e) {
    // `which` is a device index here but an instance id on removal, so add() looks up the id that
    // remove() will match.
    if (e.type == SDL_CONTROLLERDEVICEADDED) add(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) remove(e.cdevice.which);
}

void Gamepads::add(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; })) {
        SDL_GameControllerClose(c);  // already open: SDL counts the opens
        return;
    }
    SDL_Haptic* haptic = nullptr;
    if (!SDL_GameControllerHasRumble(c)) {
        haptic = SDL_HapticOpenFromJoystick(SDL_GameControllerGetJoystick(c));
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
    }
    pads_.push_back({c, haptic, id});
}

void Gamepads::remove(SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    // The haptic device was opened from this controller's joystick, so it goes first.
    if (it->haptic) SDL_HapticClose(it->haptic);
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
}

Vec2 Gamepads::leftStick() const {
    if (pads_.empty()) return {};
    SDL_GameController* c = pads_.front().controller;
    return {axis(c, SDL_CONTROLLER_AXIS_LEFTX), -axis(c, SDL_CONTROLLER_AXIS_LEFTY)};
}

bool Gamepads::chargeHeld() const {
    return !pads_.empty() &&
           SDL_GameControllerGetButton(pads_.front().controller, SDL_CONTROLLER_BUTTON_A) != 0;
}

bool Gamepads::rumble() {
    bool any = false;
    for (const Pad& p : pads_) {
        // `|=` does not short-circuit: a pad still gets its call after an earlier one succeeded.
        if (p.haptic)
            any |= SDL_HapticRumblePlay(p.haptic, 0.6f, kRumbleMs) == 0;
        else
            any |= SDL_GameControllerRumble(p.controller, 0x9000, 0xC000, kRumbleMs) == 0;
    }
    return any;
}

}  // namespace engine::sdl
