// Pairs that begin and end together in one step keep the registration order of their callbacks.
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

// a, b, c, d register in that order; only a and c touch at first.
struct Crowd : PhysicsTest {
    Node* a = &probe("a", {0, 0});
    Node* b = &probe("b", {100, 0});
    Node* c = &probe("c", {0.8f, 0});
    Node* d = &probe("d", {200, 0});

    Log staysOnly() {
        Log out;
        for (auto& line : drain())
            if (line.find(".stay:") != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(Crowd, PairsBegunTogetherSortAmongTheOldOnes) {
    step();
    EXPECT_EQ(staysOnly(), (Log{"a.stay:c", "c.stay:a"}));
    b->position = {0.4f, 0, 0};   // meets a and c
    d->position = {-0.8f, 0, 0};  // meets a
    step();
    EXPECT_EQ(drain(), (Log{"a.enter:b", "b.enter:a", "a.enter:d", "d.enter:a", "b.enter:c",
                            "c.enter:b", "a.stay:b", "b.stay:a", "a.stay:c", "c.stay:a", "a.stay:d",
                            "d.stay:a", "b.stay:c", "c.stay:b"}));
}

TEST_F(Crowd, AreasLeavingTogetherEndTheirPairsSilentlyAndTheRestGoOn) {
    b->position = {0.4f, 0, 0};
    d->position = {-0.8f, 0, 0};
    step(2);
    drain();
    b->destroy();
    d->destroy();
    step();  // their last step: they are skipped, then removed
    EXPECT_EQ(staysOnly(), (Log{"a.stay:c", "c.stay:a"}));
    step();
    EXPECT_EQ(drain(), (Log{"a.stay:c", "c.stay:a"}));
    // A newcomer pairs afresh after the sweep.
    probe("e", {0.4f, 0});
    step();
    EXPECT_EQ(staysOnly(),
              (Log{"a.stay:c", "c.stay:a", "a.stay:e", "e.stay:a", "c.stay:e", "e.stay:c"}));
}

}  // namespace
}  // namespace physics_test
