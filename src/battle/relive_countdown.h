#pragma once
#include "platform/core/component.h"

namespace engine {
class Label;
}

namespace qb {

// The revive panel's countdown: it shows the whole seconds left and, when they run out with
// neither button pressed, lets the run end. It counts fixed steps, so a replay ends it on the
// same step.
class ReliveCountdown : public engine::Component {
public:
    static constexpr int kSeconds = 5;

    explicit ReliveCountdown(engine::Label& shown) : shown_(shown) {}

    void start() override;
    void fixedUpdate() override;
    int secondsLeft() const;

private:
    void show();

    engine::Label& shown_;
    int steps_ = 0;
};

}  // namespace qb
