/*
 * Drives a live game through a recording and reports the first point where the two part. play
 * makes the inputs due between frames and runs the loop, which calls beforeStep ahead of each
 * fixed step to make what is still due, apply the stick and compare hashes. Both sides share
 * next_, the count of steps begun so far, and outcome_.desync, which ends the play once it holds a
 * text. installRecordedStart belongs before all this, as the steps build on the state it sets.
 */
#include "platform/replay/replay_player.h"

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/input/pause_request.h"
#include "platform/prefs/pref_store.h"
#include "platform/replay/answered_ads.h"
#include "platform/replay/recording_writer.h"
#include "platform/replay/stick_sample.h"
#include "platform/script/node_path.h"
#include "platform/ui/button.h"

namespace engine {

namespace {
// A minute of frames with no step: the game time stands still for good.
constexpr int kMaxStillFrames = 3000;

// The button at `path` in the live scene, or null with why not in `why`.
Button* buttonByPath(const std::string& path, std::string& why) {
    Scene* scene = SceneManager::current();
    if (!scene) {
        why = "no scene is loaded";
        return nullptr;
    }
    const NodeSearch found = findNodeByPath(scene->root(), path, true);
    Button* button = found.node ? found.node->get<Button>() : nullptr;
    if (!button) why = found.node ? "it has no Button" : found.error;
    return button;
}
}  // namespace

void installRecordedStart(const RecordingStart& start) {
    Random::restore(start.random);
    Screen::width = start.screenWidth;
    Screen::height = start.screenHeight;
    // The switch to the memory store comes first, so that the recorded values land there and not
    // in the store used until now.
    Prefs::useMemory();
    for (const auto& [key, value] : start.prefs) Prefs::store().set(key, value);
}

// The recording is held by reference and the ad service by pointer, so both must outlive the
// player.
ReplayPlayer::ReplayPlayer(const Recording& recording, bool checkHashes, StateHash::Function hash,
                           AnsweredAds* ads)
    : recording_(recording), check_(checkHashes), hash_(std::move(hash)), ads_(ads) {}

void ReplayPlayer::beforeStep() {
    if (!outcome_.desync.empty()) return;
    if (next_ >= recording_.steps.size()) {
        ranPastTheEnd_ = true;
        return;
    }
    const RecordedStep& step = recording_.steps[next_];
    makeDueInputs();
    if (waitingForButton_) {
        // Only a still game may wait for a button: a step now would come before its taps.
        outcome_.desync = "desync before step " + std::to_string(next_ + 1) +
                          ": a button held off taps while the game ran";
        return;
    }
    applyStick(step.stick);
    checkpoint();
    ++next_;
}

void ReplayPlayer::makeDueInputs() {
    // play and beforeStep may both call this for the same step; once its batch is complete, the
    // second call stops here and no input is made twice.
    if (inputsMade_ != next_ || next_ >= recording_.steps.size()) return;
    makeInputs(recording_.steps[next_].inputs, inputsInto_);
    if (inputsInto_ < recording_.steps[next_].inputs.size()) return;  // the rest later
    ++inputsMade_;
    inputsInto_ = 0;
}

void ReplayPlayer::makeInputs(const std::vector<RecordedInput>& inputs, std::size_t& from) {
    // Cleared on each call, as the button that stopped the last batch may answer by now.
    waitingForButton_ = false;
    while (from < inputs.size() && outcome_.desync.empty()) {
        const RecordedInput& input = inputs[from];
        const bool isTap = input.kind == RecordedInput::Kind::Tap;
        std::string why;
        Button* button = isTap ? buttonByPath(input.path, why) : nullptr;
        // This return comes before from moves on, so the same tap is tried again next time, with
        // its button looked up anew.
        if (button && button->holdsOff()) {
            waitingForButton_ = true;
            return;
        }
        // Counted before it is made: an input that asks for a scene ends the batch below and must
        // not be repeated when the batch resumes.
        ++from;
        why = isTap ? tap(input.path, button, why) : make(input);
        if (!why.empty())
            outcome_.desync = "desync before step " + std::to_string(next_ + 1) + ": " + why;
        else if (SceneManager::loadPending())
            return;
    }
}

std::string ReplayPlayer::tap(const std::string& path, Button* button, std::string why) {
    // A null button brings its reason along in why, so only a button that was found and refused
    // the tap needs one here.
    if (button && !UiInput::tap(*button)) why = "it does not answer";
    return why.empty() ? why : "cannot tap " + path + ": " + why;
}

std::string ReplayPlayer::make(const RecordedInput& input) {
    if (input.kind == RecordedInput::Kind::Pause) {
        PauseRequest::ask(input.ask);
        return {};
    }
    return answer(input.ad);
}

std::string ReplayPlayer::answer(const AdAnswer& ad) {
    const std::string why = ads_ ? ads_->answer(ad) : "no ad service to answer it";
    return why.empty() ? why : "cannot give the ad answer \"" + adAnswerText(ad) + "\": " + why;
}

void ReplayPlayer::checkpoint() {
    // next_ has not moved on yet, so it equals the number of steps that have finished. The coming
    // step's inputs and stick are already in place when the hash is taken.
    const auto steps = static_cast<std::int64_t>(next_);
    if (steps == 0 || steps % kHashEvery != 0 || !outcome_.desync.empty()) return;
    const std::uint64_t hash = hash_();
    outcome_.hashes.push_back({steps, hash});
    const auto& recorded = recording_.checkpoints;
    // Recorded checkpoints must be in rising step order: the cursor only moves forward, past those
    // older than this step.
    while (checkpointAt_ < recorded.size() && recorded[checkpointAt_].steps < steps)
        ++checkpointAt_;
    // The hash is already stored in the outcome by now, so a play without checks still collects
    // its hashes.
    if (!check_ || checkpointAt_ >= recorded.size() || recorded[checkpointAt_].steps != steps)
        return;
    if (recorded[checkpointAt_].hash != hash)
        outcome_.desync = "desync after step " + std::to_string(steps) + ": state hash " +
                          hex64(hash) + ", recorded " + hex64(recorded[checkpointAt_].hash);
}

double ReplayPlayer::nextFrameSeconds(double frameSeconds) const {
    if (frameSeconds > 0) return frameSeconds;
    // At a time scale of 0.5 and a fixed step of 0.02, the frame lasts 0.04 seconds, which is 0.02
    // of game time. A scale of 0 takes the plain step, as it cannot divide.
    return Time::timeScale > 0 ? Time::fixedDeltaTime / Time::timeScale : Time::fixedDeltaTime;
}

ReplayOutcome ReplayPlayer::play(Loop& loop, double frameSeconds,
                                 const std::function<void()>& afterFrame) {
    const std::size_t total = recording_.steps.size();
    for (int still = 0; outcome_.desync.empty() && next_ < total;) {
        // Between frames, as they came; a frame of several steps makes the later steps' inputs
        // from inside (beforeStep).
        makeDueInputs();
        const std::size_t before = next_;
        loop.frame(nextFrameSeconds(frameSeconds));
        if (afterFrame) afterFrame();
        // One step is enough to start the count again, so slow motion that needs several frames
        // for a step does not trip the limit.
        still = next_ == before ? still + 1 : 0;
        if (still > kMaxStillFrames)
            outcome_.desync = "desync before step " + std::to_string(next_ + 1) +
                              ": the game time stood still and the step never came";
    }
    if (!outcome_.desync.empty()) return outcome_;
    std::size_t lastFrom = 0;
    while (outcome_.desync.empty() && lastFrom < recording_.lastInputs.size()) {
        makeInputs(recording_.lastInputs, lastFrom);
        // A frame runs only to let a scene load or a button become ready. If it also runs a step,
        // beforeStep notes that the recording was passed, and the end hash is then not compared.
        if (SceneManager::loadPending() || waitingForButton_)
            loop.frame(nextFrameSeconds(frameSeconds));
    }
    outcome_.endHash = hash_();
    // Frames longer than a step may run past the last one; then only the checkpoints compare.
    if (check_ && !ranPastTheEnd_ && outcome_.desync.empty() &&
        outcome_.endHash != recording_.endHash)
        outcome_.desync = "desync at the end, after step " + std::to_string(total) +
                          ": state hash " + hex64(outcome_.endHash) + ", recorded " +
                          hex64(recording_.endHash);
    return outcome_;
}

}  // namespace engine
