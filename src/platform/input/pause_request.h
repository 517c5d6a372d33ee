#pragma once
#include <functional>

namespace engine {

// The player asking to pause: the HUD's pause button or a page's Back (raise), Escape, P or Back on
// a keyboard and Start on a gamepad (toggle: a second press resumes), or the window losing focus
// (focusLost: the player did not ask, so a panel already holding the game is left as it is). The
// backend raises it; the live game listens (and stops listening when it goes).
class PauseRequest {
public:
    enum class Ask { Pause, Toggle, FocusLost };

    static void listen(std::function<void(Ask)> onAsk);
    static void clear();
    static void raise();
    static void toggle();
    static void focusLost();
    static void ask(Ask what);
    // Whether something listens now: a run is on.
    static bool listening();
    // Told each time listening starts or stops (a page holds its Back entry only while it does).
    static void watch(std::function<void(bool listening)> onChange);
    // Called with every request before the game hears it, listening or not; empty for none.
    static void setObserver(std::function<void(Ask)> observer);
};

}  // namespace engine
