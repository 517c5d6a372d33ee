#include "platform/input/pause_request.h"

#include <utility>

namespace engine {

namespace {
std::function<void()>& listener() {
    static std::function<void()> onPause;
    return onPause;
}
}  // namespace

void PauseRequest::listen(std::function<void()> onPause) {
    listener() = std::move(onPause);
}

void PauseRequest::clear() {
    listener() = {};
}

void PauseRequest::raise() {
    // A copy: the listener may stop listening while it answers.
    if (auto onPause = listener()) onPause();
}

}  // namespace engine
