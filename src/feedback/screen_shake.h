#pragma once

namespace engine {
class Camera;
}

namespace qb {

// A short shake of the view on the heavy moments (the wave's release, a blow on the hero, a
// master's fall). Drawing only: it moves what the camera draws, from a wobble of its own, and
// never the camera, the random source or anything the run reads.
class ScreenShake {
public:
    explicit ScreenShake(engine::Camera& camera) : camera_(camera) {}

    // Starts a shake of `amplitude` world units, unless a stronger one is on.
    void kick(float amplitude);
    // One fixed step of it.
    void step();
    void stop();

private:
    engine::Camera& camera_;
    float amplitude_ = 0;
    int phase_ = 0;
};

}  // namespace qb
