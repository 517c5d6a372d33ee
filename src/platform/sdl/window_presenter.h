#pragma once
#include <SDL_surface.h>

#include <string>

#include "platform/sdl/draw_target.h"

namespace engine::sdl {

// Where the window's frames are drawn and how they reach the screen.
class WindowPresenter {
public:
    virtual ~WindowPresenter() = default;
    // What the log says the window draws with.
    virtual std::string description() const = 0;
    // Whether presenting waits for the display.
    virtual bool inStepWithDisplay() const { return false; }
    // A new target for the frames (the last one's textures or pixels are gone).
    virtual DrawTarget& freshTarget() = 0;
    // Makes the target ready for a frame of outputSize(); false when there is nothing to draw
    // into now (a window on its way to another size).
    virtual bool beginFrame() { return true; }
    virtual void present() = 0;
    // The frame's size in pixels; false when unknown.
    virtual bool outputSize(int& width, int& height) const = 0;
    // A copy of the frame drawn since beginFrame(), as ARGB8888, before it is presented; null
    // when it cannot be read. The caller frees it.
    virtual SDL_Surface* readFrame() = 0;
};

}  // namespace engine::sdl
