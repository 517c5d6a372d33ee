#pragma once
#include <string>

#include "app/options.h"

namespace qb::app {

// The name of the recording of the bot's run `number` (from 1) in its --record-dir.
std::string botRecordingName(int number);

// Empty when no file the command line writes (--record, --report, --samples, the recordings in
// --record-dir) is the save at `save` or one of the journal files SQLite keeps beside it; else
// the line that refuses the command line. Said before any file is opened.
std::string outputOverSave(const Options& o, const std::string& save);

}  // namespace qb::app
