#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

// Timed moves and scales of nodes in scaled frame time (they stand still at time scale 0). A tween
// whose node is gone is dropped without calling its on-complete. On-complete runs after the final
// value has been written, during the frame update.
class Tweens : public SceneSystem {
public:
    using Done = std::function<void()>;
    enum class Property { LocalX, LocalY, WorldX, WorldY, Scale };

    static void moveLocalX(Node& n, float to, float seconds, Done done = {}, Ease e = Ease::OutQuad);
    static void moveLocalY(Node& n, float to, float seconds, Done done = {}, Ease e = Ease::OutQuad);
    static void moveWorldX(Node& n, float to, float seconds, Done done = {}, Ease e = Ease::OutQuad);
    static void moveWorldY(Node& n, float to, float seconds, Done done = {}, Ease e = Ease::OutQuad);
    static void scaleTo(Node& n, Vec3 to, float seconds, Done done = {}, Ease e = Ease::OutQuad);
    // Runs `done` after `seconds` of scaled time, unless `n` is gone by then.
    static void delay(Node& n, float seconds, Done done);
    static void pause(Node& n);
    static void resume(Node& n);
    static void kill(Node& n);
    static int running(Scene& scene);

    void frameUpdate(Scene& scene, float scaledDt) override;

private:
    struct Tween;
    static Tweens* of(Node& n);
    void add(Tween t);
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
