#pragma once
#include <string>

namespace engine::sdl {

// A plain message box with one button, for what a player of the window must read before it
// closes. Says nothing (and returns) where no box can be shown.
void showErrorBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
