#pragma once
#include <cstdint>
#include <ostream>

#include "platform/replay/ad_answer.h"
#include "platform/replay/recording_writer.h"
#include "platform/replay/state_hash.h"

namespace engine {

class Button;

// Writes a recording of the live run as it goes. begin() just before the first scene loads takes
// the start (random state, screen, the whole preference store); then tapped() for every button
// press, paused() for every pause request, answered() for every answer of the ad service (see
// AnsweredAds) and beforeStep() before every fixed step (see InputHooks); finish() writes the end
// line and flushes. Nothing is written before begin(). `hash` is the state hash it writes.
class Recorder {
public:
    explicit Recorder(std::ostream& out, StateHash::Function hash = StateHash::ofFieldsAndRandom)
        : writer_(out), hash_(std::move(hash)) {}
    void begin();
    void tapped(const Button& button);
    void paused(PauseRequest::Ask ask);
    void answered(const AdAnswer& answer);
    void beforeStep();
    void finish();
    bool begun() const { return begun_; }

private:
    bool writing() const { return begun_ && !finished_; }

    RecordingWriter writer_;
    StateHash::Function hash_;
    std::int64_t steps_ = 0;
    bool begun_ = false, finished_ = false;
};

}  // namespace engine
