#include "platform/input/joystick.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {

namespace {
Vec2 clampToUnitCircle(Vec2 v) {
    const float length = v.length();
    return length > 1 ? v * (1 / length) : v;
}

float finiteOrZero(float v) {
    return std::isfinite(v) ? v : 0;
}

// Nothing tells a component that its node was switched off, so the scene looks after every step
// and frame and makes switched-off joysticks let go: a press does not outlive a switch-off.
class JoystickWatch : public SceneSystem {
public:
    void track(Joystick& stick) { tracked_.emplace_back(stick.node().ref(), &stick); }
    void fixedStep(Scene&, float) override { releaseSwitchedOff(); }
    void frameUpdate(Scene&, float) override { releaseSwitchedOff(); }

private:
    void releaseSwitchedOff() {
        // A live node ref means its joystick is alive too: components die with their node.
        std::erase_if(tracked_, [](const auto& entry) { return !entry.first; });
        for (auto& [ref, stick] : tracked_)
            if (!stick->active()) stick->release();
    }
    std::vector<std::pair<NodeRef, Joystick*>> tracked_;
};
}  // namespace

bool Joystick::active() const {
    return node().activeInHierarchy() && !node().destroyedInHierarchy();
}

Vec2 Joystick::rawAxes() const {
    if (!active()) return {};
    if (pointerHeld_ && radius > 0) return (thumb_ - origin_) * (1 / radius);
    return directHeld_ ? direct_ : Vec2{};
}

Vec2 Joystick::axes() const {
    const Vec2 v = clampToUnitCircle(rawAxes());
    return v.length() > deadZone ? v : Vec2{};
}

bool Joystick::shown() const {
    return active() && (pointerHeld_ || directHeld_);
}
bool Joystick::dragged() const {
    return shown() && axes() != Vec2{};
}
float Joystick::axisX() const {
    return axes().x;
}
float Joystick::axisY() const {
    return axes().y;
}
float Joystick::speedValueX() const {
    return axisX() * speedX * Time::fixedDeltaTime;
}
float Joystick::speedValueY() const {
    return axisY() * speedY * Time::fixedDeltaTime;
}

void Joystick::pointerDown(Vec2 canvasPoint) {
    if (!active()) return;
    pointerHeld_ = true;
    origin_ = thumb_ = canvasPoint;
}

void Joystick::pointerMove(Vec2 canvasPoint) {
    if (!active() || !pointerHeld_) return;
    // The thumb stays on the rim when the finger goes further.
    const Vec2 offset = canvasPoint - origin_;
    const float length = offset.length();
    thumb_ = length > radius && length > 0 ? origin_ + offset * (radius / length) : canvasPoint;
}

void Joystick::pointerUp() {
    pointerHeld_ = false;
    thumb_ = origin_;
}

void Joystick::setDirect(bool held, float x, float y) {
    if (!active()) return;
    directHeld_ = held;
    direct_ = held ? Vec2{finiteOrZero(x), finiteOrZero(y)} : Vec2{};
}

void Joystick::release() {
    pointerUp();
    directHeld_ = false;
    direct_ = {};
}

void Joystick::start() {
    if (Scene* scene = node().scene()) scene->system<JoystickWatch>().track(*this);
}

void Joystick::onDestroy() {
    release();
}

Joystick* Joystick::current() {
    Scene* scene = SceneManager::current();
    if (!scene) return nullptr;
    for (auto* stick : scene->activeComponents<Joystick>())
        if (stick->active()) return stick;
    return nullptr;
}

}  // namespace engine
