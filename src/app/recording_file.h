#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/replay/input_hooks.h"
#include "platform/replay/recorder.h"
#include "platform/script/scenario_driver.h"

namespace qb {
struct Session;
}

namespace qb::app {

// A recording being written to a file, with the battle's state hash; while it lives, every fixed
// step, tap and pause request goes into it, and every answer of the ads it answers for.
class RecordingFile {
public:
    // Null, with a message on standard error, when the file cannot be written.
    // The hash reads `session`, which outlives the file.
    static std::unique_ptr<RecordingFile> open(const std::string& path, const Session& session);
    // Hooked up by the caller instead, when something else must see the steps first.
    static std::unique_ptr<RecordingFile> openUnhooked(const std::string& path,
                                                       const Session& session);

    engine::Recorder& recorder() { return recorder_; }
    // The provider to install in place of `live`: the game sees what it sees, and each answer is
    // recorded as the game receives it (while this file lives).
    std::unique_ptr<engine::AdProvider> answering(std::unique_ptr<engine::AdProvider> live);
    // Writes the end line when the recording began; says so on standard error when it did not.
    // False when the file did not take all of it (a full disk), also said on standard error.
    bool finish();

private:
    RecordingFile(const std::string& path, const Session& session);

    std::string path_;
    std::ofstream out_;
    engine::Recorder recorder_;
    std::unique_ptr<engine::InputHooks> hooks_;
    std::shared_ptr<int> life_ = std::make_shared<int>();  // the installed ads may outlive it
};

// What a script driver needs to start the game (the title scene) and, with a recording, to
// record it: the start, and the answers of the script's ads.
engine::DriverHooks driverHooks(RecordingFile* recording);

}  // namespace qb::app
