/*
 * Counts fixed steps up to the limit, then destroys its own node and closes the revive offer
 * through Game, if there is one.
 */
#include "battle/relive_countdown.h"

#include <string>

#include "battle/game.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"

namespace qb {

namespace {
// Adding a half before the cut to int keeps a quotient just below a whole number from losing a
// step.
constexpr int kStepsPerSecond = static_cast<int>(1 / engine::Time::fixedDeltaTime + 0.5f);
}

void ReliveCountdown::start() {
    show();
}

void ReliveCountdown::fixedUpdate() {
    if (steps_ >= kSeconds * kStepsPerSecond) return;
    ++steps_;
    show();
    if (steps_ < kSeconds * kStepsPerSecond) return;
    node().destroy();
    if (Game* game = Game::share()) game->btnRelive_close();
}

// Rounds up, so the first step still reads 5 and 0 appears only when the last step is spent.
int ReliveCountdown::secondsLeft() const {
    return (kSeconds * kStepsPerSecond - steps_ + kStepsPerSecond - 1) / kStepsPerSecond;
}

void ReliveCountdown::show() {
    shown_.text = std::to_string(secondsLeft());
}

}  // namespace qb
