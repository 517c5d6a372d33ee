#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/replay/recording.h"
#include "platform/replay/state_hash.h"

namespace engine {

class AnsweredAds;
class Button;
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
// inputs (taps by node path through UiInput, pause requests, the ad service's answers through
// the installed AnsweredAds) and its joystick sample. While the game time stands still no step
// comes, so the next step's inputs are made before the frame, as they came to the player.
// The start (random state, screen, preferences), the ads and the first scene are the caller's to
// set up.
class ReplayPlayer {
public:
    // With checkHashes, a `hash` that differs from the recorded one stops the play. `ads` answers
    // the recorded ad answers; with none, an answer is a desync.
    ReplayPlayer(const Recording& recording, bool checkHashes,
                 StateHash::Function hash = StateHash::ofFieldsAndRandom,
                 AnsweredAds* ads = nullptr);

    // From the loop's step observer (see InputHooks).
    void beforeStep();
    // Runs frames until every recorded step ran (or the first desync), then the last inputs. A
    // frameSeconds of 0 makes each frame last one fixed step at the current time scale.
    ReplayOutcome play(Loop& loop, double frameSeconds, const std::function<void()>& afterFrame);

private:
    // The inputs recorded before the next step, from where the last call stopped: a tap that asks
    // for another scene stops the batch, as the inputs after it came once that scene was in; so
    // does a button that still holds off taps, as the player waited for it (frames run on).
    void makeDueInputs();
    void makeInputs(const std::vector<RecordedInput>& inputs, std::size_t& from);
    // Each empty when made, else why not: a tap of `button` (null when not found, with `why`),
    // a pause request or an ad's answer.
    static std::string tap(const std::string& path, Button* button, std::string why);
    std::string make(const RecordedInput& input);
    std::string answer(const AdAnswer& ad);
    void checkpoint();
    double nextFrameSeconds(double frameSeconds) const;

    const Recording& recording_;
    const bool check_;
    const StateHash::Function hash_;
    AnsweredAds* const ads_;
    std::size_t next_ = 0;        // the step about to run
    std::size_t inputsMade_ = 0;  // steps whose inputs were made
    std::size_t inputsInto_ = 0;  // inputs of the next step's batch already made
    std::size_t checkpointAt_ = 0;
    bool ranPastTheEnd_ = false;
    bool waitingForButton_ = false;  // the last batch stopped at a button that holds off taps
    ReplayOutcome outcome_;
};

}  // namespace engine
