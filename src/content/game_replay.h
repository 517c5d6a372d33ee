#pragma once
#include "platform/replay/recorder.h"
#include "platform/replay/recording.h"
#include "platform/replay/replay_player.h"

namespace qb {

struct Session;

// Plays a recording into the game (registered content, no scene loaded) from its start: the
// recorded random state, screen and preferences, the title scene "Main", the ads' recorded
// answers and the battle's state hash, one fixed step a frame. With checkHashes the first hash
// that differs stops it. A `recorder` (may be null) records the same inputs afresh; the ads are
// left installed until the next session's reset.
engine::ReplayOutcome replayGame(const Session& session, const engine::Recording& recording,
                                 bool checkHashes, engine::Recorder* recorder);

}  // namespace qb
