#include "app/recording_file.h"

#include <iostream>

#include "platform/ui/button.h"

namespace qb::app {

std::unique_ptr<RecordingFile> RecordingFile::openUnhooked(const std::string& path) {
    std::unique_ptr<RecordingFile> file(new RecordingFile(path));
    if (file->out_) return file;
    std::cerr << "qiburst: cannot write the recording " << path << "\n";
    return nullptr;
}

std::unique_ptr<RecordingFile> RecordingFile::open(const std::string& path) {
    auto file = openUnhooked(path);
    if (!file) return nullptr;
    engine::Recorder& r = file->recorder_;
    file->hooks_ = std::make_unique<engine::InputHooks>([&r] { r.beforeStep(); },
                                                        [&r](engine::Button& b) { r.tapped(b); });
    return file;
}

bool RecordingFile::finish() {
    hooks_.reset();
    if (recorder_.begun())
        recorder_.finish();
    else
        std::cerr << "qiburst: nothing recorded in " << path_ << ": the game never started\n";
    out_.close();
    if (out_) return true;
    std::cerr << "qiburst: writing the recording " << path_ << " failed\n";
    return false;
}

}  // namespace qb::app
