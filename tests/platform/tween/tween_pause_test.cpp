// Pausing finds a node's tweens whatever came before: tweens that ended, were killed or were
// started from an on-complete must not leave the node looking as if it had none.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/scene.h"
#include "platform/tween/tween.h"

using namespace engine;

namespace {

// At this step a one-second tween takes 50 steps, so those started below are still far from their
// end when the test pauses them.
constexpr float kStep = 0.02f;

// One way to arrive at a node with a running tween. The name becomes the test's suffix, so it may
// hold only letters, digits and underscores.
struct History {
    const char* name;
    // Leaves a tween of `n` running, after whatever else it did with `n` and `other`.
    std::function<void(Scene& s, Node& n, Node& other)> run;
};

void steps(Scene& s, int n) {
    for (int i = 0; i < n; ++i) s.fixedStep(kStep);
}

struct PauseAfter : ::testing::TestWithParam<History> {
    // GoogleTest builds a new fixture for each case, so no tween carries over from one history to
    // the next.
    Scene scene{"pause"};
};

TEST_P(PauseAfter, FreezesTheNodeUntilResumed) {
    Node& n = scene.root().addChild("n");
    Node& other = scene.root().addChild("other");
    GetParam().run(scene, n, other);
    // Guards the check below: with nothing running, the node would stand still whether or not the
    // pause worked.
    ASSERT_GT(Tweens::running(scene), 0);
    Tweens::pause(n);
    const float held = n.position.x;
    steps(scene, 5);
    EXPECT_EQ(n.position.x, held);
    Tweens::resume(n);
    steps(scene, 1);
    // One step is enough to show movement, and it also proves that the history left a tween on x,
    // the only axis the test watches.
    EXPECT_NE(n.position.x, held);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, PauseAfter,
    ::testing::Values(History{"fresh",
                              [](Scene&, Node& n, Node&) { Tweens::moveLocalX(n, 10, 1); }},
                      History{"after_one_ended",
                              [](Scene& s, Node& n, Node&) {
                                  Tweens::moveLocalX(n, 1, 0.04f);
                                  // 0.04 is two steps, so after three the first tween is surely
                                  // over when the next one starts.
                                  steps(s, 3);
                                  Tweens::moveLocalX(n, 10, 1);
                              }},
                      History{"after_one_was_killed",
                              [](Scene& s, Node& n, Node&) {
                                  Tweens::moveLocalY(n, 1, 1);
                                  Tweens::kill(n);
                                  // A step passes between the kill and the new tween, so the
                                  // killed one is already dealt with when the node gets another.
                                  steps(s, 1);
                                  Tweens::moveLocalX(n, 10, 1);
                              }},
                      History{"beside_one_that_ended",
                              [](Scene& s, Node& n, Node&) {
                                  Tweens::moveLocalY(n, 1, 0.04f);
                                  Tweens::moveLocalX(n, 10, 1);
                                  // The y tween ends while the x one, started after it on the same
                                  // node, keeps running.
                                  steps(s, 3);
                              }},
                      History{"after_another_nodes_ended",
                              [](Scene& s, Node& n, Node& other) {
                                  Tweens::moveLocalX(other, 1, 0.04f);
                                  Tweens::moveLocalX(n, 10, 1);
                                  steps(s, 3);
                                  // By now this node's tween has ended. Pausing it must leave the
                                  // tween on n alone.
                                  Tweens::pause(other);
                              }},
                      History{"started_by_an_on_complete",
                              [](Scene& s, Node& n, Node&) {
                                  // The delay ends on the first step and its callback starts the
                                  // move from inside that step, so the tween is added while the
                                  // scene is working through the others.
                                  Tweens::delay(n, 0.02f, [&n] { Tweens::moveLocalX(n, 10, 1); });
                                  steps(s, 1);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
