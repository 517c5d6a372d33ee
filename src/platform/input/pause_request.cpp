#include "platform/input/pause_request.h"

#include <utility>

namespace engine {

namespace {
std::function<void()>& listener() {
    static std::function<void()> onPause;
    return onPause;
}

std::function<void(bool)>& watcher() {
    static std::function<void(bool)> onChange;
    return onChange;
}

void setListener(std::function<void()> onPause) {
    const bool was = static_cast<bool>(listener());
    listener() = std::move(onPause);
    const bool now = static_cast<bool>(listener());
    if (was != now && watcher()) watcher()(now);
}

std::function<void()>& observer() {
    static std::function<void()> onRequest;
    return onRequest;
}
}  // namespace

void PauseRequest::listen(std::function<void()> onPause) {
    setListener(std::move(onPause));
}

void PauseRequest::clear() {
    setListener({});
}

void PauseRequest::raise() {
    if (observer()) observer()();
    // A copy: the listener may stop listening while it answers.
    if (auto onPause = listener()) onPause();
}

bool PauseRequest::listening() {
    return static_cast<bool>(listener());
}

void PauseRequest::watch(std::function<void(bool)> onChange) {
    watcher() = std::move(onChange);
}

void PauseRequest::setObserver(std::function<void()> onRequest) {
    observer() = std::move(onRequest);
}

}  // namespace engine
