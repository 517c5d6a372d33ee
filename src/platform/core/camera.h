#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Orthographic camera looking along +z: orthoSize is half the view's height in world units; the
// width follows the screen's aspect. The camera sits at its node's world position.
class Camera : public Component {
public:
    float orthoSize = 5.68f;
    // Drawing only: the view is drawn this far (world units) off the camera's place, for a shake.
    // Nothing that maps points through the camera sees it.
    Vec2 shake;

    // (0..1, 0..1) from the bottom-left of the view; z is the distance along the view axis.
    Vec3 worldToViewport(Vec3 world) const;
    Vec2 viewportToWorld(Vec2 viewport) const;
    // Pixels from the top-left of the screen.
    Vec2 worldToScreen(Vec3 world) const;
    Vec2 screenToWorld(Vec2 pixel) const;
    float viewWidth() const;
    float viewHeight() const { return orthoSize * 2; }
};

}  // namespace engine
