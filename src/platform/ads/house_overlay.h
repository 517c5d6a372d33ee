#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/node.h"

namespace engine {

class Label;

// What the house ads draw of the app: it hands in its own short trailer.
struct HouseAdArt {
    // Builds the trailer's nodes under `stage`, in canvas units around its centre, within a
    // 560 x 600 area.
    std::function<void(Node& stage)> build;
    // Poses the trailer `seconds` into its play; called on every pump while an ad shows, in real
    // time, since the app may be paused underneath.
    std::function<void(Node& stage, float seconds)> play;
};

// One ad on the screen: a canvas of its own over everything in the live scene, whose veil takes
// every tap, with the trailer in the middle, a line of text under it and a close control.
class AdOverlay {
public:
    enum class Kind {
        Rewarded,      // counts down its length; closable at any time, watched at the end
        Interstitial,  // closable once its wait is over
        Network,       // the second network's video: its own look, closable after its wait
    };
    struct Events {
        std::function<void()> watched;  // the countdown ran out (rewarded only)
        std::function<void()> closed;   // the close control was pressed
    };

    // Shows over the live scene at real time `now`; with no scene it is closed at once.
    AdOverlay(Kind kind, const HouseAdArt& art, double seconds, double now, Events events);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Advances the countdown and the trailer to real time `now`.
    void update(double now);
    // Still on the screen: not closed, and its scene not unloaded.
    bool showing() const;
    bool closable() const { return closable_; }
    // What the close control does; ignored while it is not closable.
    void close();

private:
    void build(Node& root);
    void refreshText(double left);

    Kind kind_;
    const HouseAdArt& art_;
    double seconds_, shownAt_;
    Events events_;
    NodeRef root_;
    Node* stage_ = nullptr;
    Label* line_ = nullptr;
    Node* closeControl_ = nullptr;
    bool closable_ = false, watched_ = false, closed_ = false;
};

}  // namespace engine
