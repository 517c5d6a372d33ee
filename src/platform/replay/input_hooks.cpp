/*
 * Fills the static observer slots of the loop, the UI input and the pause requests, and empties
 * them on destruction. Observers set earlier are not put back, so two of these should not overlap.
 */
#include "platform/replay/input_hooks.h"

#include "platform/core/loop.h"
#include "platform/input/pause_request.h"
#include "platform/ui/button.h"

namespace engine {

InputHooks::InputHooks(std::function<void()> beforeStep, std::function<void(Button&)> tapped,
                       std::function<void(PauseRequest::Ask)> paused) {
    Loop::setStepObserver(std::move(beforeStep));
    UiInput::setTapObserver(std::move(tapped));
    PauseRequest::setObserver(std::move(paused));
}

InputHooks::~InputHooks() {
    Loop::setStepObserver({});
    UiInput::setTapObserver({});
    PauseRequest::setObserver({});
}

}  // namespace engine
