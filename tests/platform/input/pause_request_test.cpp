#include "platform/input/pause_request.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct PauseRequestFixture : ::testing::Test {
    std::vector<bool> changes;
    int pauses = 0;

    void SetUp() override {
        PauseRequest::clear();
        PauseRequest::watch([this](bool on) { changes.push_back(on); });
    }
    void TearDown() override {
        PauseRequest::watch({});
        PauseRequest::clear();
    }
};

// The watcher hears a run start and end once each, not a listener replaced while one is on.
TEST_F(PauseRequestFixture, WatcherHearsOnlyWhenListeningStartsOrStops) {
    PauseRequest::listen([this](PauseRequest::Ask) { ++pauses; });
    PauseRequest::listen([this](PauseRequest::Ask) { pauses += 10; });
    EXPECT_TRUE(PauseRequest::listening());
    PauseRequest::raise();
    PauseRequest::clear();
    PauseRequest::clear();
    PauseRequest::raise();
    EXPECT_FALSE(PauseRequest::listening());
    EXPECT_EQ(pauses, 10);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// A listener that stops listening while it answers (the run ends from its pause) is heard going.
TEST_F(PauseRequestFixture, ListenerThatClearsItselfIsHeardGoing) {
    PauseRequest::listen([](PauseRequest::Ask) { PauseRequest::clear(); });
    PauseRequest::raise();
    EXPECT_FALSE(PauseRequest::listening());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
