/*
 * Replays a recorded game without a window and turns the outcome into an exit code. load parses
 * the file, replayGame drives a fresh session from it, and an optional second recording is written
 * on the way. The requested fields are printed before the scene and the ads are torn down.
 */
#include "app/replay_run.h"

#include <fstream>
#include <iostream>

#include "app/recording_file.h"
#include "content/content.h"
#include "content/game_replay.h"
#include "platform/ads/ad_service.h"
#include "platform/core/scene.h"
#include "platform/script/field_reader.h"
#include "platform/ui/button.h"
#include "session/session.h"

namespace qb::app {

namespace {
constexpr int kDesync = 1;

std::optional<engine::Recording> load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "qiburst: cannot read the recording " << path << "\n";
        return std::nullopt;
    }
    engine::RecordingRead read = engine::readRecording(in);
    if (!read.recording) std::cerr << "qiburst: " << path << ": " << read.error << "\n";
    // The move is spelled out because returning a member of a local would otherwise copy it.
    return std::move(read.recording);
}

// What a recording shows at its end, read as the driver's print reads it.
void printFields(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto reading = engine::FieldReader::read(name);
        std::cout << name << '=' << (reading.error.empty() ? reading.value : reading.error) << '\n';
    }
}
}  // namespace

int runReplay(const Options& o) {
    const auto recording = load(o.replay);
    if (!recording) return kUsageError;
    // Re-recording lets an older version through, as its hashes are then not compared.
    if (recording->version < engine::kRecordingVersion && !o.rerecord) {
        std::cerr << "qiburst: " << o.replay << ": a recording of format version "
                  << recording->version << ", whose hashes this build cannot check; make it afresh "
                  << "with --rerecord\n";
        return kUsageError;
    }
    // Declared before the output recording, so it is destroyed after it: the recording's digest
    // reads this session.
    Session session;
    std::unique_ptr<RecordingFile> out;
    // Opened without hooks because replayGame is handed the recorder itself.
    if (!o.record.empty() && !(out = RecordingFile::openUnhooked(o.record, session)))
        return kUsageError;
    registerContent(session);
    const engine::ReplayOutcome outcome =
        replayGame(session, *recording, !o.rerecord, out ? &out->recorder() : nullptr);
    // A recording that stopped at a fault stays truncated, so nobody mistakes it for a good one.
    const bool written = !out || !outcome.desync.empty() || out->finish();
    printFields(o.print);
    engine::SceneManager::unload();
    engine::Ads::reset();
    // A desync takes precedence over a failed write; the write result decides the code only when
    // the replay matched.
    if (outcome.desync.empty()) return written ? 0 : kUsageError;
    std::cerr << "qiburst: " << o.replay << ": " << outcome.desync << "\n";
    return kDesync;
}

}  // namespace qb::app
