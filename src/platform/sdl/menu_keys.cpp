/*
 * Translates keyboard scancodes and controller buttons into the same MenuKey values, so the menus
 * can be driven alike from either device. Both functions are stateless lookups, and an input
 * without a menu meaning gives nullopt.
 */
#include "platform/sdl/menu_keys.h"

namespace engine::sdl {

std::optional<MenuKey> menuKeyOf(SDL_Scancode code) {
    // Scancodes stand for key positions, not printed letters: on a French AZERTY keyboard the W,
    // A, S, D cases are the keys marked Z, Q, S, D.
    switch (code) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            return MenuKey::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            return MenuKey::Down;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            return MenuKey::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            return MenuKey::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return MenuKey::Press;
        case SDL_SCANCODE_ESCAPE:
        // Android's back button arrives as this scancode.
        case SDL_SCANCODE_AC_BACK:
            return MenuKey::Back;
        case SDL_SCANCODE_P:
            return MenuKey::Pause;
        default:
            return std::nullopt;
    }
}

std::optional<MenuKey> menuKeyOfPad(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return MenuKey::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return MenuKey::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return MenuKey::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return MenuKey::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return MenuKey::Press;
        case SDL_CONTROLLER_BUTTON_B:
            return MenuKey::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return MenuKey::Pause;
        // Shoulder buttons, stick clicks and the rest mean nothing to a menu.
        default:
            return std::nullopt;
    }
}

}  // namespace engine::sdl
