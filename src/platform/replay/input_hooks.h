#pragma once
#include <functional>

#include "platform/input/pause_request.h"

namespace engine {

class Button;

// Installs, for its lifetime, the loop's step observer, the observer of button taps and that of
// pause requests: what a recorder listens to and a replay drives the game through.
class InputHooks {
public:
    InputHooks(std::function<void()> beforeStep, std::function<void(Button&)> tapped,
               std::function<void(PauseRequest::Ask)> paused = {});
    ~InputHooks();
    InputHooks(const InputHooks&) = delete;
    InputHooks& operator=(const InputHooks&) = delete;
};

}  // namespace engine
