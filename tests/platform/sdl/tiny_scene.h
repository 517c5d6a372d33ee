#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/core/color.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"

namespace engine::sdl::test {

// A 200 x 400 screen showing one scene, "Tiny", that `build` fills: with a camera of
// orthographic size 5 at the origin, one world unit is 40 pixels and the world origin sits at
// pixel (100, 200).
inline void loadTinyScene(std::function<void(Node&)> build) {
    Screen::width = 200;
    Screen::height = 400;
    SceneManager::add("Tiny", [build = std::move(build)](Scene& s) { build(s.root()); });
    SceneManager::loadNow("Tiny");
}

// Unloads it and puts the default screen back.
inline void unloadTinyScene() {
    SceneManager::unload();
    SceneManager::clearCatalogue();
    Screen::width = 640;
    Screen::height = 1136;
}

inline Color pixelAt(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    const std::uint32_t p = static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_UnlockSurface(s);
    Color c;
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine::sdl::test
