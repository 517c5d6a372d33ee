// Every recording in tests/replays plays hash for hash one after another in one process, as each
// does alone under ctest (replay.NAME): nothing a run leaves behind changes the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/game_replay.h"
#include "platform/core/log.h"
#include "session/session.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;

// The recordings are found from the assets folder given at build time, as its sibling under tests.
const fs::path kFolder = fs::path(QB_ASSETS_DIR) / ".." / "tests" / "replays";

std::vector<fs::path> recordings() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(kFolder))
        if (entry.path().extension() == ".qbr") found.push_back(entry.path());
    // A directory iterator gives no fixed order. Sorting keeps the sequence of runs the same, so a
    // failure caused by what an earlier replay left behind can be repeated.
    std::sort(found.begin(), found.end());
    return found;
}

// A file that fails to parse marks the test failed but still returns, with an empty optional, so
// callers must check before they dereference it.
std::optional<engine::Recording> read(const fs::path& path) {
    std::ifstream in(path);
    engine::RecordingRead r = engine::readRecording(in);
    EXPECT_TRUE(r.recording) << r.error;
    return std::move(r.recording);
}

struct EveryReplay : ::testing::Test {
    void SetUp() override {
        engine::Log::setEcho(false);
        resetProcessState();
    }
    void TearDown() override {
        resetProcessState();
        engine::Log::setEcho(true);
    }
    // The reset comes before the session is built, so each run starts from a clean process state
    // and a new session with its content registered.
    static engine::ReplayOutcome play(const engine::Recording& recording) {
        resetProcessState();
        Session session;
        registerContent(session);
        return replayGame(session, recording, true, nullptr);
    }
};

TEST_F(EveryReplay, PlaysHashForHashOneAfterAnotherInOneProcess) {
    const auto paths = recordings();
    // Without a minimum, an empty folder would let the loop below pass having played nothing.
    ASSERT_GE(paths.size(), 11u);
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.filename().string());
        const auto recording = read(path);
        // The failure was already reported in read(), and the remaining recordings still get their
        // turn.
        if (recording) {
            EXPECT_EQ(play(*recording).desync, "");
        }
    }
}

TEST_F(EveryReplay, AVideoRewardTakenOutOfARecordingGoesAnotherWay) {
    auto recording = read(kFolder / "ally_unlock.qbr");
    ASSERT_TRUE(recording);
    int taken = 0;
    // erase_if returns how many inputs it removed from a step. The sum proves that the recording
    // really held five rewarded answers; with none removed, the last check would say nothing about
    // them.
    for (auto& step : recording->steps)
        taken += static_cast<int>(std::erase_if(step.inputs, [](const engine::RecordedInput& in) {
            return in.kind == engine::RecordedInput::Kind::Ad &&
                   in.ad.what == engine::AdAnswer::What::Rewarded;
        }));
    EXPECT_EQ(taken, 5);
    // An empty desync means the hashes matched, so here some text is required: the run without its
    // rewards has to part from the recorded hashes.
    EXPECT_NE(play(*recording).desync, "") << "the hash misses what a video pays";
}

}  // namespace
}  // namespace qb::test
