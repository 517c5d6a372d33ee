#include "feedback/tutorial_prompts.h"

#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace qb {

namespace {
// Under the hero's feet: above its head the words would run into the HUD's bar.
constexpr float kBelowGauge = 95;
constexpr const char* kHold = "按住蓄氣";
constexpr const char* kRelease = "放開！";
constexpr const char* kPraise = "好身手！";
}  // namespace

void TutorialPrompts::begin() {
    active_ = true;
    praised_ = false;
    praiseLeft_ = 0;
    waves_ = 0;
}

void TutorialPrompts::step(Now now) {
    if (!active_) return;
    if (praiseLeft_ > 0) --praiseLeft_;
    const bool learnt = now.level > 0 || waves_ >= kWaves;
    if (learnt && praiseLeft_ == 0) return end();
    if (now.frozen) return show("", false);
    if (praiseLeft_ > 0) return show(kPraise, false);
    if (now.charging) return show(now.full ? kRelease : "", true);
    // Until the first wave is out the hold is asked for again after every let-go.
    show(waves_ == 0 ? kHold : "", false);
}

void TutorialPrompts::kill() {
    if (!active_ || praised_) return;
    praised_ = true;
    praiseLeft_ = kPraiseSteps;
}

void TutorialPrompts::waveThrown() {
    if (active_) ++waves_;
}

void TutorialPrompts::end() {
    active_ = false;
    show("", false);
}

void TutorialPrompts::show(const char* text, bool glow) {
    n_.prompt.text = text;
    engine::Node& words = n_.prompt.node();
    words.setActive(*text != '\0');
    const engine::Vec3 at = n_.gauge.node().position;
    words.position = {at.x, at.y - kBelowGauge, 0};
    n_.glow.node().setActive(glow);
}

}  // namespace qb
