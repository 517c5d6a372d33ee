#pragma once
#include "platform/core/component.h"

namespace engine {

// Keeps a canvas node's distance to the top edge what it is on the reference canvas: on a screen
// taller than the reference (the canvas matches its width and grows in height) the node moves up
// by the extra half height, so a top bar stays at the top. Elsewhere it stays where it was built.
class TopAnchor : public Component {
public:
    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    void place();

    float builtY_ = 0;
};

}  // namespace engine
