/*
 * Shows an SDL error box and blocks until it is dismissed; SDL's result is dropped.
 */
#include "platform/sdl/message_box.h"

#include <SDL.h>

namespace engine::sdl {

void showErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine::sdl
