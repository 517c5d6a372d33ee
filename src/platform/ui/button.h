#pragma once
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Node;
class Scene;

// A tappable rectangle of width x height canvas units centred on its node. It answers taps only
// while its node is active in the hierarchy and `clickable` is true. A pressed button draws
// slightly smaller (`pressed`).
class Button : public Component {
public:
    std::function<void()> onClick;
    bool clickable = true;
    Vec2 size{120, 60};
    bool pressed = false;
    // Until this real time (Time::realTime) the button swallows taps: it still covers what lies
    // beneath it, but its handler does not run.
    double holdOffUntil = 0;
    // A tap on it goes into a recording; the ad service's own controls are recorded by what the
    // service answered instead.
    bool recorded = true;

    bool contains(Vec2 canvasPoint) const;
    // Within the button grown, about its centre, to at least `side` canvas units each way.
    bool reaches(Vec2 canvasPoint, float side) const;
    // Canvas units from the point to the button's own rectangle (0 inside).
    float distanceTo(Vec2 canvasPoint) const;
    bool canAnswer() const;
    bool holdsOff() const;
};

// Taps in canvas units against the scene's buttons: the topmost answering button under the point
// wins (later in drawing order = on top). With a minimum tap size, a button smaller than that
// answers a finger that lands just beside it, unless the finger is on another button beside it;
// the veil or panel it sits on does not count as beside it. Between two grown buttons the nearer
// one wins.
class UiInput {
public:
    static Button* buttonAt(Scene& scene, Vec2 screenPixel);
    // The smallest side, in screen pixels, of the area a button answers in; 0 (the default):
    // each button's own size.
    static void setMinimumTapSize(float screenPixels);
    // Presses the button as a finger would; false (nothing happens) when it cannot answer.
    static bool tap(Button& button);
    // Every button under `root` swallows taps for the next `seconds` of real time: a panel that
    // opens under a finger still on the screen does not take that finger's next tap.
    static void holdOff(Node& root, double seconds);
    // Called with every button a tap is about to press (before its handler runs); empty for none.
    static void setTapObserver(std::function<void(Button&)> observer);
};

}  // namespace engine
