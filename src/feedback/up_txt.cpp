#include "feedback/up_txt.h"

#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"

namespace qb {

using engine::Tweens;

namespace {
constexpr float kRise = 0.3f;
constexpr float kRiseTime = 0.1f;
constexpr float kLifetime = 0.3f;
constexpr float kPopFrom = 0.1f;
constexpr float kPopTo = 1.2f;
}  // namespace

void UpTxt::start() {
    is_baoji = false;
}

void UpTxt::initText(int value, bool is_zhong_ji) {
    is_baoji = is_zhong_ji;
    txt.text = "-" + std::to_string(value);
    if (is_baoji) {
        node().scale = {kPopFrom, kPopFrom, 1};
        Tweens::scaleTo(node(), {kPopTo, kPopTo, 1}, kRiseTime);
    }
    riseAndExpire();
}

void UpTxt::initTextEx(const std::string& value, char sign) {
    txt.text = sign + value;
    riseAndExpire();
}

void UpTxt::act_over() {
    node().destroy();
}

void UpTxt::riseAndExpire() {
    engine::Node& self = node();
    Tweens::moveWorldY(self, self.worldPosition().y + kRise, kRiseTime);
    // A delay never outlives its node, so the node itself is captured: a handle would not fit
    // the callback's own storage and would cost a heap block per number.
    Tweens::delay(self, kLifetime, [&self] { self.destroy(); });
}

}  // namespace qb
