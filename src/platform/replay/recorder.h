#pragma once
#include <cstdint>
#include <ostream>

#include "platform/replay/recording_writer.h"

namespace engine {

class Button;

// Writes a recording of the live run as it goes. begin() just before the first scene loads takes
// the start (random state, screen, the whole preference store); then tapped() for every button
// press and beforeStep() before every fixed step (see InputHooks); finish() writes the end line
// and flushes. Nothing is written before begin().
class Recorder {
public:
    explicit Recorder(std::ostream& out) : writer_(out) {}
    void begin();
    void tapped(const Button& button);
    void beforeStep();
    void finish();
    bool begun() const { return begun_; }

private:
    RecordingWriter writer_;
    std::int64_t steps_ = 0;
    bool begun_ = false, finished_ = false;
};

}  // namespace engine
