#pragma once
#include <SDL_surface.h>

#include <string>

namespace engine::sdl {

// Writes `surface` as a PNG file through SDL_image; empty on success, else the reason. On the
// desktop SDL_image is loaded on the first call: only screenshots need it, and with it and its
// codecs linked every launch of the window would pay for loading them.
std::string savePngFile(SDL_Surface* surface, const std::string& path);

}  // namespace engine::sdl
