#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/replay/recording.h"

namespace engine {

class Loop;

// Puts a recording's start in place: the random state, the screen size, and a fresh in-memory
// preference store holding the recorded values.
void installRecordedStart(const RecordingStart& start);

struct ReplayOutcome {
    std::string desync;              // the first step that went another way, empty when none did
    std::vector<Checkpoint> hashes;  // taken every kHashEvery steps, as a recording takes them
    std::uint64_t endHash = 0;
};

// Plays the inputs of a recording into the live game, step by step: before each fixed step its
// taps (by node path, through UiInput) and its joystick sample. While the game time stands still
// no step comes, so the next step's taps are made before the frame, as the player made them.
// The start (random state, screen, preferences) and the first scene are the caller's to set up.
class ReplayPlayer {
public:
    // With checkHashes, a hash that differs from the recorded one stops the play.
    ReplayPlayer(const Recording& recording, bool checkHashes);

    // From the loop's step observer (see InputHooks).
    void beforeStep();
    // Runs frames until every recorded step ran (or the first desync), then the last taps. A
    // frameSeconds of 0 makes each frame last one fixed step at the current time scale.
    ReplayOutcome play(Loop& loop, double frameSeconds, const std::function<void()>& afterFrame);

private:
    // The taps recorded before the next step, from where the last call stopped: a tap that asks
    // for another scene stops the batch, as the taps after it were made once that scene was in;
    // so does a button that still holds off taps, as the player waited for it (frames run on).
    void makeDueTaps();
    void makeTaps(const std::vector<std::string>& paths, std::size_t& from);
    void checkpoint();
    double nextFrameSeconds(double frameSeconds) const;

    const Recording& recording_;
    const bool check_;
    std::size_t next_ = 0;      // the step about to run
    std::size_t tapsMade_ = 0;  // steps whose taps were made
    std::size_t tapsInto_ = 0;  // taps of the next step's batch already made
    std::size_t checkpointAt_ = 0;
    bool ranPastTheEnd_ = false;
    bool waitingForButton_ = false;  // the last batch stopped at a button that holds off taps
    ReplayOutcome outcome_;
};

}  // namespace engine
