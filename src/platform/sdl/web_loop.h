#pragma once
#include <functional>

namespace engine::sdl {

// Hands the loop to the browser: `step` runs once per animation frame of the page until it
// returns false, and is destroyed then. Returns at once, before the first frame: whatever
// `step` needs must be owned by it, since the caller's stack is gone by then.
void runInBrowser(std::function<bool()> step);

}  // namespace engine::sdl
