#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

// Timed moves and scales of nodes, and delays, in scaled game time: they advance in the fixed
// step's tween phase (after physics and animations), so they last the same steps at any frame
// rate and stand still at time scale 0. A tween starts from the node's value at the call. A tween
// whose node is gone (or marked destroyed) is dropped without calling its on-complete. The last
// step writes the target value exactly, then runs on-complete, which may start tweens (they
// advance from the next step on) or destroy nodes. Tweens of one step run in the order they were
// started. World moves change only their own world axis; the node's local
// z, and the other local axis while no parent is rotated, are left exactly as they were.
// A node that is not in a scene gets no tween (logged).
class Tweens : public SceneSystem {
public:
    using Done = std::function<void()>;
    enum class Property { LocalX, LocalY, WorldX, WorldY, Scale };

    static void moveLocalX(Node& n, float to, float seconds, Done done = {},
                           Ease e = Ease::OutQuad);
    static void moveLocalY(Node& n, float to, float seconds, Done done = {},
                           Ease e = Ease::OutQuad);
    static void moveWorldX(Node& n, float to, float seconds, Done done = {},
                           Ease e = Ease::OutQuad);
    static void moveWorldY(Node& n, float to, float seconds, Done done = {},
                           Ease e = Ease::OutQuad);
    static void scaleTo(Node& n, Vec3 to, float seconds, Done done = {}, Ease e = Ease::OutQuad);
    // Runs `done` after `seconds` of scaled time, unless `n` is gone by then.
    static void delay(Node& n, float seconds, Done done);
    static void pause(Node& n);
    static void resume(Node& n);
    static void kill(Node& n);
    // Tweens of the scene not yet finished, killed or dropped (paused ones count).
    static int running(Scene& scene);

    Tweens();
    ~Tweens() override;

    StepPhase phase() const override { return StepPhase::Tween; }
    void fixedStep(Scene& scene, float dt) override;

private:
    struct Tween;
    static Tweens* of(Node& n);
    static void start(Node& n, std::optional<Property> property, Vec3 to, float seconds, Done done,
                      Ease e);
    // `change` on every listed tween of `n`.
    template <class Change>
    static void eachOf(Node& n, Change change);
    void step(Tween& t, float dt);
    // A spare tween, or a new one when none is left.
    std::unique_ptr<Tween> fresh();
    std::vector<std::unique_ptr<Tween>> tweens_;  // in the order they were started
    std::vector<std::unique_ptr<Tween>> spare_;   // ended, kept for the next ones
};

}  // namespace engine
