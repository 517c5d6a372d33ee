/*
 * Passes the callbacks to Loop and UiInput and, on destruction, replaces them with empty
 * functions, so they must stay callable until then.
 */
#include "platform/replay/input_hooks.h"

#include "platform/core/loop.h"
#include "platform/ui/button.h"

namespace engine {

InputHooks::InputHooks(std::function<void()> beforeStep, std::function<void(Button&)> tapped) {
    Loop::setStepObserver(std::move(beforeStep));
    UiInput::setTapObserver(std::move(tapped));
}

InputHooks::~InputHooks() {
    Loop::setStepObserver({});
    UiInput::setTapObserver({});
}

}  // namespace engine
