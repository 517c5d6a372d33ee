#pragma once
#include <functional>
#include <string>

#include "platform/sdl/renderer_choice.h"

namespace engine::sdl {

// Starts SDL's video on a real display. False, with video stopped again, when there is none (no
// video device, or only SDL's dummy or offscreen drivers).
bool startVideo();

// Calls a run in the window makes around its frames (a recording begins and ends there).
struct WindowHooks {
    std::function<void()> beforeFirstScene;  // the window is open, its screen size known
    std::function<void()> afterFirstFrame;   // the first frame is on the screen
    std::function<void()> afterLastFrame;    // the scene is still loaded
};

// Opens the portrait window (540 x 960, resizable, high-DPI), loads `firstScene` and runs frames
// until the window is closed: input, then `Loop::frame` and the ad pump, then the drawing, paced
// at Time::targetFrameRate. `renderer` chooses how frames are drawn (the log says what it
// came to). Needs startVideo(). Returns the process exit status. In the browser it returns once
// the first frame is drawn, and the page's frames drive the window from then on.
int runWindow(const std::string& firstScene, RendererChoice renderer,
              const WindowHooks& hooks = {});

}  // namespace engine::sdl
