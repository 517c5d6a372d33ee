#include "feedback/banner.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"

namespace qb {

namespace {
constexpr float kPopSeconds = 0.18f, kFadeSeconds = 0.45f;
}

void Banner::show(const std::string& text) {
    txt.text = text;
    left_ = kSeconds;
    node().setActive(true);
    look();
}

void Banner::fixedUpdate() {
    left_ -= engine::Time::fixedDeltaTime;
    if (left_ <= 0) {
        node().setActive(false);
        return;
    }
    look();
}

// Shrinks to its size as it pops in, and fades out over its last moments.
void Banner::look() {
    const float shown = kSeconds - left_;
    // Never wholly clear, so a banner held by a frozen clock (a taunt, a choice) still reads.
    const float pop = std::clamp(shown / kPopSeconds, 0.35f, 1.0f);
    const float scale = 1.4f - 0.4f * pop;
    node().scale = {scale, scale, 1};
    const float alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f) * pop;
    txt.color.a = static_cast<std::uint8_t>(255 * alpha);
    txt.outlineColor.a = txt.color.a;
}

}  // namespace qb
