#include "platform/input/pause_request.h"

#include <utility>

namespace engine {

namespace {
std::function<void()>& listener() {
    static std::function<void()> onPause;
    return onPause;
}
std::function<void()>& observer() {
    static std::function<void()> onRequest;
    return onRequest;
}
}  // namespace

void PauseRequest::listen(std::function<void()> onPause) {
    listener() = std::move(onPause);
}

void PauseRequest::clear() {
    listener() = {};
}

void PauseRequest::raise() {
    if (observer()) observer()();
    // A copy: the listener may stop listening while it answers.
    if (auto onPause = listener()) onPause();
}

void PauseRequest::setObserver(std::function<void()> onRequest) {
    observer() = std::move(onRequest);
}

}  // namespace engine
