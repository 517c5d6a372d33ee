#pragma once
#include <functional>

namespace engine {

// The player asking to pause: Escape, P or Back on a keyboard, Start on a gamepad, or the window
// losing focus. The backend raises it; the live game listens (and stops listening when it goes).
class PauseRequest {
public:
    static void listen(std::function<void()> onPause);
    static void clear();
    static void raise();
    // Whether something listens now: a run is on.
    static bool listening();
    // Told each time listening starts or stops (a page holds its Back entry only while it does).
    static void watch(std::function<void(bool listening)> onChange);
    // Called with every request before the game hears it, listening or not; empty for none.
    static void setObserver(std::function<void()> observer);
};

}  // namespace engine
