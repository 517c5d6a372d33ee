/*
 * Hands a request to the observer, then to the single listener, with both callbacks held in
 * function-local statics built on first use. Nothing is queued: a request raised while no listener
 * is set never reaches a later one.
 */
#include "platform/input/pause_request.h"

#include <utility>

namespace engine {

namespace {
std::function<void(PauseRequest::Ask)>& listener() {
    static std::function<void(PauseRequest::Ask)> onAsk;
    return onAsk;
}

std::function<void(bool)>& watcher() {
    static std::function<void(bool)> onChange;
    return onChange;
}

void setListener(std::function<void(PauseRequest::Ask)> onAsk) {
    const bool was = static_cast<bool>(listener());
    listener() = std::move(onAsk);
    const bool now = static_cast<bool>(listener());
    // Swapping one listener for another, or clearing twice, leaves both flags equal and stays
    // silent. The new listener is already stored, so listening() agrees with the value passed.
    if (was != now && watcher()) watcher()(now);
}

std::function<void(PauseRequest::Ask)>& observer() {
    static std::function<void(PauseRequest::Ask)> onRequest;
    return onRequest;
}
}  // namespace

void PauseRequest::listen(std::function<void(Ask)> onAsk) {
    setListener(std::move(onAsk));
}

void PauseRequest::clear() {
    setListener({});
}

void PauseRequest::raise() {
    ask(Ask::Pause);
}

void PauseRequest::toggle() {
    ask(Ask::Toggle);
}

void PauseRequest::focusLost() {
    ask(Ask::FocusLost);
}

void PauseRequest::ask(Ask what) {
    if (observer()) observer()(what);
    // A copy: the listener may stop listening while it answers.
    if (auto onAsk = listener()) onAsk(what);
}

bool PauseRequest::listening() {
    return static_cast<bool>(listener());
}

void PauseRequest::watch(std::function<void(bool)> onChange) {
    // The current state is not reported here: a watcher set while something listens first hears
    // false, when that listener goes.
    watcher() = std::move(onChange);
}

void PauseRequest::setObserver(std::function<void(Ask)> onRequest) {
    observer() = std::move(onRequest);
}

}  // namespace engine
