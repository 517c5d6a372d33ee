#pragma once
#include <vector>

namespace engine {

class Button;
class Scene;

// What a keyboard or a gamepad asks of the menus: move the focus, press it, go back, pause.
enum class MenuKey { Up, Down, Left, Right, Press, Back, Pause };

// The keyboard and gamepad focus over the live scene's buttons. It reaches the buttons a finger
// could press now at their centre (answering, on the screen, no other button over them) that lie
// on the topmost panel: a modal panel is one with a veil, a button that covers its whole canvas,
// and only the buttons drawn after the topmost veil are reachable (the veils themselves never
// are). With no veil up every such button is.
//
// A panel's back button is found by the house's naming: the first reachable button whose node
// name holds "close" or "Close" (btnClose, btnTeach_close, btnTalkClose, btn_close_chou), else the
// panel's only button. Back with none, and Pause always, ask for a pause toggle
// (PauseRequest::toggle).
//
// The focus shows once a key is used and hides again at a pointer press, so a touch player never
// sees a ring; the next key starts again from the first reachable button. A focus a panel covers
// goes to the panel's first button, and back to where it was when the panel closes.
class UiFocus {
public:
    // In drawing order.
    static std::vector<Button*> reachable(Scene& scene);
    // A modal panel is up.
    static bool panelOpen(Scene& scene);
    // Keys belong to the menus: a panel is up, or there is no active joystick to steer.
    static bool wantsKeys(Scene& scene);
    // The panel's back button among the reachable ones, or null.
    static Button* backButton(Scene& scene);

    // A key pressed in the live scene. Going back and pausing always reach the menus; moving and
    // pressing only while they want keys, else the key steers and charges. Held moves repeat;
    // the rest act once per press. True when the menus took the key.
    static bool take(MenuKey key, bool repeat = false);
    // Acts on a key; false when it found nothing to do.
    static bool press(Scene& scene, MenuKey key);
    // The focused button to draw a ring around, or null while the focus is hidden or the keys
    // steer.
    static Button* shown(Scene& scene);
    static void hide();
};

}  // namespace engine
