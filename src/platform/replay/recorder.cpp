/*
 * Turns the live run's callbacks into recording lines: begin() captures the starting state once,
 * taps and steps follow in call order, and calls before begin() or after finish() write nothing.
 */
#include "platform/replay/recorder.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
#include "platform/replay/state_hash.h"
#include "platform/replay/stick_sample.h"
#include "platform/script/node_path.h"
#include "platform/ui/button.h"

namespace engine {

void Recorder::begin() {
    if (begun_) return;
    begun_ = true;
    writer_.header({Random::state(), Screen::width, Screen::height, Prefs::store().all()});
}

void Recorder::tapped(const Button& button) {
    if (!begun_ || finished_) return;
    const Node& node = button.node();
    Scene* scene = node.scene();
    writer_.tap(scene ? shortestPathTo(scene->root(), node) : node.path());
}

void Recorder::beforeStep() {
    if (!begun_ || finished_) return;
    // Hashed before the step is written, so the hash line for 50 follows exactly 50 step lines;
    // taps already written belong to step 51.
    if (steps_ > 0 && steps_ % kHashEvery == 0) writer_.hash(steps_, StateHash::now());
    writer_.step(sampleStick());
    ++steps_;
}

void Recorder::finish() {
    if (!begun_ || finished_) return;
    finished_ = true;
    writer_.end(steps_, StateHash::now());
}

}  // namespace engine
