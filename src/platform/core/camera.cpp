/*
 * Maps points between world units, the 0..1 view and screen pixels; the pixel mappings are built
 * on the viewport ones.
 */
#include "platform/core/camera.h"

#include "platform/core/node.h"
#include "platform/device/screen.h"

namespace engine {

float Camera::viewWidth() const {
    return viewHeight() * Screen::aspect();
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    const Vec3 eye = node().worldPosition();
    return {(world.x - eye.x) / viewWidth() + 0.5f, (world.y - eye.y) / viewHeight() + 0.5f,
            world.z - eye.z};
}

Vec2 Camera::viewportToWorld(Vec2 v) const {
    const Vec3 eye = node().worldPosition();
    return {eye.x + (v.x - 0.5f) * viewWidth(), eye.y + (v.y - 0.5f) * viewHeight()};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const Vec3 v = worldToViewport(world);
    // Pixel y grows downward and viewport y upward, hence the flip: v.y = 0.75 on a screen 400
    // pixels high gives 100.
    return {v.x * Screen::width, (1.0f - v.y) * Screen::height};
}

Vec2 Camera::screenToWorld(Vec2 pixel) const {
    return viewportToWorld({pixel.x / Screen::width, 1.0f - pixel.y / Screen::height});
}

}  // namespace engine
