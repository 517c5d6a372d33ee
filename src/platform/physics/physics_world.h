#pragma once
#include <memory>

#include "platform/core/scene.h"

class b2World;

namespace engine {

// The scene's Box2D world. Each fixed step: create bodies and fixtures for new components,
// teleport bodies whose nodes were moved by code, apply pending forces, step, write positions
// back, then deliver trigger enter / stay / exit callbacks (stay on every step a pair overlaps,
// including the step it began, after enter). Callbacks may destroy nodes; the removal waits for
// the end of the step.
class PhysicsWorld : public SceneSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& of(Scene& scene) { return scene.system<PhysicsWorld>(); }

    void fixedStep(Scene& scene, float dt) override;
    b2World& world();
    int bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
