/*
 * Binds one output stream, one recorder and the session's battle digest into a single recording.
 * Input reaches the recorder through hooks that open installs, or from a caller that used
 * openUnhooked, and ad answers come through the wrapper made by answering. finish ends the flow
 * and reports whether the stream took it all. driverHooks offers the same start and ad wrapping to
 * a script driver.
 */
#include "app/recording_file.h"

#include <iostream>

#include "app/options.h"
#include "battle/state_digest.h"
#include "platform/core/scene.h"
#include "platform/replay/answered_ads.h"
#include "platform/ui/button.h"

namespace qb::app {

RecordingFile::RecordingFile(const std::string& path, const Session& session)
    : path_(path), out_(path), recorder_(out_, [&session] { return battleStateDigest(session); }) {}

std::unique_ptr<RecordingFile> RecordingFile::openUnhooked(const std::string& path,
                                                           const Session& session) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<RecordingFile> file(new RecordingFile(path, session));
    if (file->out_) return file;
    std::cerr << "qiburst: cannot write the recording " << path << "\n";
    return nullptr;
}

std::unique_ptr<RecordingFile> RecordingFile::open(const std::string& path,
                                                   const Session& session) {
    auto file = openUnhooked(path, session);
    if (!file) return nullptr;
    // The hooks may keep this reference: the recorder lives inside the heap object, which stays
    // put when the unique_ptr is moved.
    engine::Recorder& r = file->recorder_;
    file->hooks_ = std::make_unique<engine::InputHooks>(
        [&r] { r.beforeStep(); }, [&r](engine::Button& b) { r.tapped(b); },
        [&r](engine::PauseRequest::Ask ask) { r.paused(ask); });
    return file;
}

std::unique_ptr<engine::AdProvider> RecordingFile::answering(
    std::unique_ptr<engine::AdProvider> live) {
    engine::Recorder& r = recorder_;
    // The wrapper holds only a weak_ptr to life_, which expires with this object, so a later
    // answer skips the dangling recorder reference.
    return std::make_unique<engine::AnsweredAds>(
        std::move(live), [&r, life = std::weak_ptr<int>(life_)](const engine::AdAnswer& a) {
            if (!life.expired()) r.answered(a);
        });
}

bool RecordingFile::finish() {
    // Unhook first, so no step or tap can follow the end line.
    hooks_.reset();
    if (recorder_.begun())
        recorder_.finish();
    else
        std::cerr << "qiburst: nothing recorded in " << path_ << ": the game never started\n";
    // Closing flushes the buffer, so a late write error shows in the stream's state only after
    // this.
    out_.close();
    if (out_) return true;
    std::cerr << "qiburst: writing the recording " << path_ << " failed\n";
    return false;
}

engine::DriverHooks driverHooks(RecordingFile* recording) {
    engine::DriverHooks hooks;
    hooks.startGame = [recording] {
        if (recording) recording->recorder().begin();
        engine::SceneManager::loadNow(kFirstScene);
    };
    hooks.recording = recording != nullptr;
    if (recording)
        hooks.wrapAds = [recording](std::unique_ptr<engine::AdProvider> scripted) {
            return recording->answering(std::move(scripted));
        };
    return hooks;
}

}  // namespace qb::app
