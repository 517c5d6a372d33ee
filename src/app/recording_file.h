#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "platform/replay/input_hooks.h"
#include "platform/replay/recorder.h"

namespace qb::app {

// A recording being written to a file; while it lives, every fixed step and tap goes into it.
class RecordingFile {
public:
    // Null, with a message on standard error, when the file cannot be written.
    static std::unique_ptr<RecordingFile> open(const std::string& path);
    // Hooked up by the caller instead, when something else must see the steps first.
    static std::unique_ptr<RecordingFile> openUnhooked(const std::string& path);

    engine::Recorder& recorder() { return recorder_; }
    // Writes the end line when the recording began; says so on standard error when it did not.
    // False when the file did not take all of it (a full disk), also said on standard error.
    bool finish();

private:
    explicit RecordingFile(const std::string& path) : path_(path), out_(path) {}

    std::string path_;
    std::ofstream out_;
    engine::Recorder recorder_{out_};
    std::unique_ptr<engine::InputHooks> hooks_;
};

}  // namespace qb::app
