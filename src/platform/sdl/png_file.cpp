/*
 * Finds SDL_image's PNG writer, linked in under Emscripten and looked up at run time elsewhere,
 * and turns its status code into an error text that is empty on success.
 */
#include "platform/sdl/png_file.h"

#include <SDL_loadso.h>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

namespace engine::sdl {

namespace {

using SavePng = int (*)(SDL_Surface*, const char*);

#ifdef __EMSCRIPTEN__
SavePng loadSavePng() {
    return IMG_SavePNG;
}
#else
#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_image.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_image-2.0.0.dylib";
#else
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";
#endif

// Kept loaded for the rest of the run.
SavePng loadSavePng() {
    void* library = SDL_LoadObject(kLibrary);
    return library ? reinterpret_cast<SavePng>(SDL_LoadFunction(library, "IMG_SavePNG")) : nullptr;
}
#endif

}  // namespace

std::string savePngFile(SDL_Surface* surface, const std::string& path) {
    // The static makes the lookup happen once. A null result is kept as well, so after a failed
    // load each later call returns an error without trying the library again.
    static const SavePng savePng = loadSavePng();
    if (!savePng) return std::string("cannot write PNG files: ") + SDL_GetError();
    if (savePng(surface, path.c_str()) != 0) return "cannot write " + path + ": " + SDL_GetError();
    return {};
}

}  // namespace engine::sdl
