#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <optional>

#include "platform/ui/ui_focus.h"

namespace engine::sdl {

// What a key means to the menus: arrows and WASD move the focus, Enter and Space press it,
// Escape and Back go back, P pauses.
std::optional<MenuKey> menuKeyOf(SDL_Scancode code);
// The same for a pad: the d-pad moves, A presses, B goes back, Start pauses.
std::optional<MenuKey> menuKeyOfPad(Uint8 button);

}  // namespace engine::sdl
