/*
 * Turns the events of a running game into calls on the recording writer. Each event is dropped
 * unless begin() has run and finish() has not, so the observers may be installed earlier and
 * removed later.
 */
#include "platform/replay/recorder.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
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
    // What the ad service draws is answered through it, not by taps.
    if (!writing() || !button.recorded) return;
    const Node& node = button.node();
    // A node outside a scene has no root to search from, so its own path is written.
    Scene* scene = node.scene();
    writer_.tap(scene ? shortestPathTo(scene->root(), node) : node.path());
}

void Recorder::paused(PauseRequest::Ask ask) {
    if (writing()) writer_.pause(ask);
}

void Recorder::answered(const AdAnswer& answer) {
    if (writing()) writer_.answer(answer);
}

void Recorder::beforeStep() {
    if (!writing()) return;
    // Runs before step steps_ + 1: with steps_ at 50 the hash covers 50 steps and precedes the
    // 51st step's line, which is where the reader expects it.
    if (steps_ > 0 && steps_ % kHashEvery == 0) writer_.hash(steps_, hash_());
    writer_.step(sampleStick());
    ++steps_;
}

void Recorder::finish() {
    if (!writing()) return;
    finished_ = true;
    writer_.end(steps_, hash_());
}

}  // namespace engine
